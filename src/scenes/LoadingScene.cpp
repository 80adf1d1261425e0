#include "scenes/LoadingScene.h"

#include "engine/GameObject.h"
#include "game/core/AdCaller.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsIds.h"
#include "game/services/Analytics.h"
#include "game/services/ProgressionAnalyticsInitialize.h"

namespace scenes {

using engine::GameObject;

void BuildLoadingScene() {
    GameObject::Create("AdsIds").AddComponent<game::AdsIds>();
    GameObject::Create("AMAnalytics").AddComponent<game::AMAnalytics>();
    GameObject::Create("Analytics").AddComponent<game::Analytics>();
    GameObject::Create("ProgressionAnalytics").AddComponent<game::ProgressionAnalyticsInitialize>();
    GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
}

}  // namespace scenes
