#include "scenes/StartupPreparation.h"

#include <functional>
#include <memory>
#include <string>

#include "content/SoundBank.h"
#include "engine/AssetReference.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "scenes/MegaGalleryArt.h"
#include "scenes/templates/FlagLevelTemplate.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskLevelTemplate.h"

namespace scenes {

namespace {

// The thumbnails the level screens show: their own tables, and the flag and magic panels on them.
struct ThumbnailSet {
    const char* table;
    bool coloured;
};
constexpr ThumbnailSet kThumbnails[] = {
    {"mask", true}, {"main", true}, {"magic", true}, {kFlagTable, true}, {kFlagTable, false}};

// Makes an asset on the loader's worker and hands it to keep on the main thread once it is made.
template <typename T>
void MakeOnWorker(const std::string& key, std::function<std::shared_ptr<const T>()> make,
                  std::function<void(const T&)> keep) {
    const engine::AssetReference<T> reference(key, [make] { return engine::AssetLoad<T>::Made(make()); });
    // The callback holds the load until it is done.
    reference.LoadAssetAsync().Completed([keep](const engine::AsyncOperationHandle<T>& load) {
        if (const T* made = load.Result())
            keep(*made);
        load.Release();
    });
}

// What lives for the whole run, lent to the loader.
template <typename T>
std::shared_ptr<const T> Unowned(const T& made) {
    return std::shared_ptr<const T>(std::shared_ptr<void>(), &made);
}

}  // namespace

void PrepareLevelScreens() {
    // The sounds and the level kit are made once per run, on first use; that use is here.
    MakeOnWorker<content::GameSounds>(
        "level screens/sounds", [] { return Unowned(content::SoundBank::Sounds()); },
        [](const content::GameSounds&) {});
    MakeOnWorker<LevelKit>(
        "level screens/kit", [] { return Unowned(LevelKit::Get()); }, [](const LevelKit&) {});
    // A mask level builds at once when its screen opens: the stored one's picture is rasterised now.
    const int level = game::Preferences::Level();
    const std::vector<std::string> maskNames = PictureNames("mask");
    if (level >= 0 && level <= game::Static::maskLastIndex && level < static_cast<int>(maskNames.size())) {
        const std::string& name = maskNames[static_cast<std::size_t>(level)];
        MakeOnWorker<MaskLevelArt>(
            "level screens/mask level/" + name,
            [name, file = PictureFile(name)] {
                return std::make_shared<const MaskLevelArt>(RasterizeMaskLevel(name, file));
            },
            [name](const MaskLevelArt& made) { KeepMaskLevelArt(name, made); });
    }
    MakeOnWorker<DrawnMegaPictures>(
        "level screens/mega pictures",
        [names = PictureNames(kMegaTable)] {
            return std::make_shared<const DrawnMegaPictures>(DrawMegaPictures(names));
        },
        [](const DrawnMegaPictures& drawn) { KeepMegaPictures(drawn); });
    for (const ThumbnailSet& set : kThumbnails) {
        MakeOnWorker<DrawnThumbnails>(
            std::string("level screens/thumbnails/") + set.table + (set.coloured ? "" : "/uncoloured"),
            [files = PictureFiles(set.table), coloured = set.coloured] {
                return std::make_shared<const DrawnThumbnails>(DrawThumbnails(files, coloured));
            },
            [set](const DrawnThumbnails& drawn) { KeepLevelThumbnails(set.table, set.coloured, drawn); });
    }
}

}  // namespace scenes
