#pragma once

namespace scenes {

// The start-up scene: the services that live for the whole run, and the loading bar.
void BuildLoadingScene();

}  // namespace scenes
