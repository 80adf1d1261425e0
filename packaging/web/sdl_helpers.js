// Linked into the browser build: SDL's audio calls these emscripten helpers by name, and this
// emscripten release keeps a helper only when something that is linked depends on it.
mergeInto(LibraryManager.library, {
  tracetint_keep_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  tracetint_keep_sdl_helpers: function () {},
});
