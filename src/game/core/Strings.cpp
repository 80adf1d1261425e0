/*
 * Looks up the game's texts in two constant tables, one Chinese and one English, that share the
 * same set of keys. A lookup takes the player's language from Accessibility unless the caller
 * names one, picks the table through Of, and falls back to the key itself when the table lacks it.
 * Format builds on that lookup and fills in one placeholder. The tables are namespace-scope maps
 * built during static initialisation, so no lookup may run from another file's static initialiser,
 * where they might still be empty.
 */
#include "game/core/Strings.h"

#include "engine/Debug.h"

namespace game {

namespace K = TextKeys;

namespace {

// Has answers from this table and Of returns it for every language but English, so a new text
// needs its entry here as well as in kEnglish. The map stores views, which works because the keys
// and texts are literals that live as long as the program; text built at run time must not be put
// in. If a key is listed twice, the map keeps the first entry and silently drops the second.
const Strings::Table kChinese = {
    {K::Level, "关卡 "},
    {K::HoldToDraw, "按住屏幕，开始画线"},
    {K::WellDone, "太棒了！"},
    {K::NextLevel, "下一关"},
    {K::Settings, "设置"},
    {K::Music, "音乐"},
    {K::Sound, "音效"},
    {K::Vibration, "振动"},
    {K::LanguageName, "中文"},
    {K::ColourMarks, "颜色标记"},
    {K::ReducedMotion, "减少动效"},
    {K::Privacy, "隐私政策"},
    {K::ChooseMarker, "选择画笔"},
    {K::Loading, "加载中…"},
    {K::RateTitle, "喜欢这个游戏吗？"},
    {K::RateSubtitle, "给我们打个分吧！"},
    {K::NoThanks, "不用了，谢谢"},
    {K::RateThanks, "谢谢你的评分！"},
    {K::WatchVideo, "看视频"},
    {K::NoVideo, "暂时没有视频，请稍后再试"},
    {K::FlagLevels, "国旗关卡"},
    {K::FlagInvitation, "描线涂色，画出各国国旗！"},
    {K::Okay, "好的"},
    {K::Flags, "国旗"},
    {K::Magic, "魔法"},
    {K::MagicPictures, "魔法画"},
    {K::MagicHint, "拖动画笔，变出颜色！"},
    {K::MagicInvitation, "选一幅画，用画笔变出颜色"},
    {K::MegaPicture, "大图 "},
    {K::MegaPictures, "大图涂色"},
    {K::Mega, "大图"},
    {K::MegaInvitation, "来涂一幅大图吧！"},
    {K::StartColouring, "开始涂色"},
    {K::MagicOffer, "神奇的图画！"},
    {K::TakeALook, "去看看"},
    {K::UnlockWithAdvert, "看广告解锁"},
    {K::UnsavedProgress, "无法保存进度，关闭游戏后本次进度将丢失"},
    {K::UnloadedPicture, "这幅图画无法加载"},
    {K::Title, "描线涂色"},
    {K::Tagline, "描出线条，再给图画涂上颜色"},
    {K::StartingUp, "加载中…"},
    {K::AdvertBadge, "广告"},
    {K::AdvertTitle, "广告"},
    {K::AdvertFrom, "来自 {} 的激励视频"},
    {K::AdvertMuted, "已静音"},
    {K::AdvertSound, "有声音"},
    {K::AdvertEndsIn, "广告 {} 秒后结束"},
    {K::AdvertRewarded, "已获得奖励"},
    {K::ConsentTitle, "您的隐私"},
    {K::ConsentMessage, "我们和合作伙伴会使用本设备的数据，为您推荐更合适的广告。您可以同意或拒绝。"},
    {K::Agree, "同意"},
    {K::Decline, "拒绝"},
    {K::MyPictures, "我的画"},
    {K::MyPicturesOpener, "我的画"},
    {K::NoPicturesYet, "还没有画好的画"},
    {K::Save, "保存"},
    {K::ColourAgain, "再画一次"},
    {K::Watch, "观看"},
    {K::SaveVideo, "保存视频"},
    {K::SavedTo, "已保存到 "},
    {K::VideoSavedTo, "视频已保存到 "},
    {K::SavingVideo, "正在保存视频…"},
    {K::NotSaved, "保存失败："},
    {K::CannotWatch, "无法回放："},
    {"flag-france", "法国"},
    {"flag-japan", "日本"},
    {"flag-germany", "德国"},
    {"flag-sweden", "瑞典"},
    {"flag-italy", "意大利"},
    {"flag-switzerland", "瑞士"},
    {"flag-ukraine", "乌克兰"},
    {"flag-bangladesh", "孟加拉国"},
    {"flag-denmark", "丹麦"},
    {"flag-thailand", "泰国"},
    {"flag-vietnam", "越南"},
    {"flag-czechia", "捷克"},
    {"flag-finland", "芬兰"},
    {"flag-laos", "老挝"},
    {"flag-norway", "挪威"},
    {"flag-turkey", "土耳其"},
};

// Keep the keys equal to those of kChinese: a key found only here makes Has return false, and one
// missing here is shown raw to English players. A trailing space, as in "Level ", and a "{}"
// belong to the text and must survive editing.
const Strings::Table kEnglish = {
    {K::Level, "Level "},
    {K::HoldToDraw, "Hold the screen to draw"},
    {K::WellDone, "Well done!"},
    {K::NextLevel, "Next"},
    {K::Settings, "Settings"},
    {K::Music, "Music"},
    {K::Sound, "Sound"},
    {K::Vibration, "Vibration"},
    {K::LanguageName, "English"},
    {K::ColourMarks, "Colour marks"},
    {K::ReducedMotion, "Less motion"},
    {K::Privacy, "Privacy"},
    {K::ChooseMarker, "Pick a marker"},
    {K::Loading, "Loading…"},
    {K::RateTitle, "Enjoying the game?"},
    {K::RateSubtitle, "Please give us a rating!"},
    {K::NoThanks, "No, thanks"},
    {K::RateThanks, "Thank you for rating!"},
    {K::WatchVideo, "Watch"},
    {K::NoVideo, "No video right now, try again later"},
    {K::FlagLevels, "Flag levels"},
    {K::FlagInvitation, "Trace and colour the flags of the world!"},
    {K::Okay, "OK"},
    {K::Flags, "Flags"},
    {K::Magic, "Magic"},
    {K::MagicPictures, "Magic art"},
    {K::MagicHint, "Drag the marker to bring out colours!"},
    {K::MagicInvitation, "Pick a picture and colour it by magic"},
    {K::MegaPicture, "Mega "},
    {K::MegaPictures, "Mega pictures"},
    {K::Mega, "Mega"},
    {K::MegaInvitation, "Try a mega picture!"},
    {K::StartColouring, "Start colouring"},
    {K::MagicOffer, "A magic picture!"},
    {K::TakeALook, "Take a look"},
    {K::UnlockWithAdvert, "Watch to unlock"},
    {K::UnsavedProgress, "Progress cannot be saved: it is lost when the game closes"},
    {K::UnloadedPicture, "This picture could not be loaded"},
    {K::Title, "Tracetint"},
    {K::Tagline, "trace the lines, colour the picture"},
    {K::StartingUp, "Loading..."},
    {K::AdvertBadge, "AD"},
    {K::AdvertTitle, "ADVERT"},
    {K::AdvertFrom, "Rewarded video from {}"},
    {K::AdvertMuted, "Muted"},
    {K::AdvertSound, "Sound on"},
    {K::AdvertEndsIn, "Advert ends in {} s"},
    {K::AdvertRewarded, "Reward earned"},
    {K::ConsentTitle, "Your privacy"},
    {K::ConsentMessage,
     "We and our partners use data from this device to personalise the adverts you see. You can agree or "
     "decline."},
    {K::Agree, "Agree"},
    {K::Decline, "Decline"},
    {K::MyPictures, "My pictures"},
    {K::MyPicturesOpener, "Album"},
    {K::NoPicturesYet, "No finished pictures yet"},
    {K::Save, "Save"},
    {K::ColourAgain, "Again"},
    {K::Watch, "Watch"},
    {K::SaveVideo, "Save video"},
    {K::SavedTo, "Saved to "},
    {K::VideoSavedTo, "Video saved to "},
    {K::SavingVideo, "Saving the video..."},
    {K::NotSaved, "Not saved: "},
    {K::CannotWatch, "Cannot replay: "},
    {"flag-france", "France"},
    {"flag-japan", "Japan"},
    {"flag-germany", "Germany"},
    {"flag-sweden", "Sweden"},
    {"flag-italy", "Italy"},
    {"flag-switzerland", "Switzerland"},
    {"flag-ukraine", "Ukraine"},
    {"flag-bangladesh", "Bangladesh"},
    {"flag-denmark", "Denmark"},
    {"flag-thailand", "Thailand"},
    {"flag-vietnam", "Vietnam"},
    {"flag-czechia", "Czechia"},
    {"flag-finland", "Finland"},
    {"flag-laos", "Laos"},
    {"flag-norway", "Norway"},
    {"flag-turkey", "Turkey"},
};

}  // namespace

// Every value other than English selects Chinese, so a further language needs a branch here as
// well as a table. The reference stays valid while the program runs.
const Strings::Table& Strings::Of(Language language) {
    return language == Language::English ? kEnglish : kChinese;
}

// Reads the language afresh on each call, so a text fetched earlier keeps its old language until
// it is fetched again.
std::string Strings::Get(std::string_view key) {
    return Get(key, Accessibility::CurrentLanguage());
}

std::string Strings::Get(std::string_view key, Language language) {
    const Table& table = Of(language);
    if (auto found = table.find(key); found != table.end())
        return std::string(found->second);
    // The language is logged as its enum number, which tells which table lacks the key.
    engine::Debug::LogError("No text for \"" + std::string(key) + "\" in language " +
                            std::to_string(static_cast<int>(language)));
    return std::string(key);
}

// Only the first "{}" is filled. With the English table, AdvertEndsIn and "5" give "Advert ends in
// 5 s"; a text without a placeholder comes back unchanged and the value is dropped.
std::string Strings::Format(std::string_view key, std::string_view value) {
    std::string text = Get(key);
    if (const auto at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// Checks one table only and, unlike Get, logs nothing on a miss, so a caller can test a key, such
// as a flag picture's name, before asking for its text.
bool Strings::Has(std::string_view key) {
    return kChinese.contains(key);
}

}  // namespace game
