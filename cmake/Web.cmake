# The browser build: the game linked against the libraries scripts/install-web-deps built with emcc
# (found through pkg-config in TRACETINT_WEB_PREFIX), its assets and font packed beside the .wasm, and
# the page that starts it. With TRACETINT_THREADS the asset loader's worker is a pthread, which only a
# cross-origin isolated page can run; without, the loader works between frames.
set(TRACETINT_WEB_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
    "The font packed with the page")

# The private libraries of the static SDL, Cairo and SQLite builds, which the imported targets leave out.
pkg_check_modules(WEB_STATIC REQUIRED sdl2 SDL2_ttf SDL2_mixer SDL2_image cairo sqlite3 freetype2 harfbuzz
                  libpng zlib pixman-1 libwebp libwebpmux libwebpdemux)

set(web_link_options
    # Cairo's path code calls two-argument functions through a three-argument pointer, which
    # WebAssembly refuses; the emulation adapts such calls.
    -sEMULATE_FUNCTION_POINTER_CASTS=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=128MB
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,callMain
    -lidbfs.js
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/packaging/web/sdl_helpers.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${TRACETINT_WEB_FONT}@/fonts/game-font.ttc")
if(TRACETINT_THREADS)
  list(APPEND web_link_options -pthread -sPTHREAD_POOL_SIZE=4)
endif()

# By full path: emcc takes -lSDL2 and its kin for its own downloadable ports.
set(web_static_archives)
foreach(library IN LISTS WEB_STATIC_STATIC_LIBRARIES)
  find_library(archive_${library} NAMES lib${library}.a PATHS ${WEB_STATIC_STATIC_LIBRARY_DIRS} NO_DEFAULT_PATH)
  if(archive_${library})
    list(APPEND web_static_archives ${archive_${library}})
  endif()
endforeach()

target_link_options(tracetint PRIVATE ${web_link_options})
target_link_libraries(tracetint PRIVATE ${web_static_archives})
set_target_properties(tracetint PROPERTIES SUFFIX ".js")
