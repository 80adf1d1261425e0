/*
 * Turns what a transform shows into a PNG in the data folder and hands copies to the user's save
 * folder. Keep draws on the calling thread, then queues a PendingWrite whose files are written
 * through Threads::RunAside. Collect picks up finished writes and only then adds their records to
 * PictureStore, so a listed picture has had its files written. Collect therefore has to be called
 * regularly, or Flush before shutdown, for kept pictures to be listed. Load, Shrink and Save work
 * on pictures that were kept earlier.
 */
#include "engine/PictureAlbum.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PictureCapture.h"
#include "engine/Renderer.h"
#include "engine/Threads.h"
#include "engine/Transform.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A little paper around the outline, so no stroke touches the edge of the kept picture.
constexpr float kMargin = 1.04f;
const Color kPaperWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A picture on its way to disk. The record is held back here until error is ready; an empty text
// in it means the files were written.
struct PendingWrite {
    PictureRecord record;
    std::future<std::string> error;
};

// The queue has no lock. The worker gets its own copies of what it needs and never touches this
// list, so the functions that use it must stay on one thread.
std::vector<PendingWrite>& Writes() {
    static std::vector<PendingWrite> writes;
    return writes;
}

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A file stem no kept picture, written or still being written, uses.
std::string FreshStem(long long finishedAtMs) {
    const fs::path folder = PictureAlbum::Folder();
    // Two pictures finished in the same millisecond, say 5000, become 5000-0 and 5000-1. The queue
    // is searched as well as the folder because a pending PNG may not exist on disk yet.
    for (int n = 0;; ++n) {
        std::string stem = std::to_string(finishedAtMs) + "-" + std::to_string(n);
        std::error_code ec;
        const bool taken = fs::exists(folder / (stem + ".png"), ec) ||
                           std::any_of(Writes().begin(), Writes().end(), [&](const PendingWrite& w) {
                               return fs::path(w.record.file).stem() == stem;
                           });
        if (!taken)
            return stem;
    }
}

// Leaves the file readable and writable by its owner only. A failure is ignored, so a file system
// without such permissions doesn't make the write fail.
void MakePrivate(const fs::path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ec);
}

constexpr const char* kReplayExtension = ".replay";

std::string WriteReplay(const std::vector<std::uint8_t>& replay, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(replay.data()), static_cast<std::streamsize>(replay.size()));
    // Closing before the check matters: buffered bytes may reach the disk only here, and a failure
    // then shows in the stream's state.
    out.close();
    if (!out)
        return "cannot write " + path.string();
    MakePrivate(path);
    return {};
}

// Worker thread: the PNG, then the replay record when there is one; the first error, or empty.
std::string WriteFiles(std::shared_ptr<PictureCaptureBackend> backend, Texture2DPtr image, fs::path png,
                       fs::path replayPath, std::vector<std::uint8_t> replay) {
    if (std::string error = backend->WritePng(*image, png.string()); !error.empty())
        return error;
    MakePrivate(png);
    return replay.empty() ? std::string() : WriteReplay(replay, replayPath);
}

bool PrepareFolder() {
    const fs::path folder = PictureAlbum::Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The outcome is judged by whether the folder is there now, so one that already existed passes
    // too.
    if (!fs::is_directory(folder, ec)) {
        Debug::LogError("Pictures folder " + folder.string() + " cannot be made");
        return false;
    }
    // A folder needs the execute bit to be entered, hence owner_all here where files get read and
    // write alone.
    fs::permissions(folder, fs::perms::owner_all, ec);
    return true;
}

std::string& SaveFolderValue() {
    static std::string folder;
    return folder;
}

// Letters, digits and dashes only, so a picture's name cannot steer a saved copy elsewhere.
std::string SafeName(const std::string& name) {
    std::string safe;
    // The cast is needed because isalnum is undefined for negative char values. The name is
    // handled byte by byte, so a character of several bytes can turn into several dashes.
    for (const char c : name)
        safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return safe.empty() ? std::string("picture") : safe;
}

}  // namespace

std::string PictureAlbum::Folder() {
    return (fs::path(Application::persistentDataPath()) / kFolderName).string();
}

std::pair<int, int> PictureAlbum::SizeFor(const Bounds& area) {
    const Vector3 size = area.size();
    // A flat or empty area has no shape to keep; {0, 0} is the sign Draw checks for.
    if (size.x <= 0.0f || size.y <= 0.0f)
        return {0, 0};
    const float longest = std::max(size.x, size.y);
    // Turns a share of the longest side into pixels: an area of 4 x 3 gives 1080 x 810. A very
    // thin area would round to 0, so a side is at least 1 pixel.
    const auto side = [](float share) {
        return std::max(1, static_cast<int>(std::lround(share * static_cast<float>(kLongestSide))));
    };
    return {side(size.x / longest), side(size.y / longest)};
}

Bounds PictureAlbum::AreaOf(const Transform& root) {
    Bounds area;
    bool any = false;
    for (Renderer* renderer : root.gameObject().GetComponentsInChildren<Renderer>()) {
        if (!renderer->enabled())
            continue;
        const Bounds b = renderer->bounds();
        // The first box replaces the default one instead of growing it; otherwise the default
        // box's own place would count as part of the picture.
        if (!any) {
            area = b;
            any = true;
        } else {
            area.Encapsulate(b.min());
            area.Encapsulate(b.max());
        }
    }
    return area;
}

Texture2DPtr PictureAlbum::Draw(const Transform& root) {
    const std::shared_ptr<PictureCaptureBackend>& backend = PictureCapture::backend();
    if (!backend)
        return nullptr;
    Bounds area = AreaOf(root);
    // Scaling the extents widens the box evenly about its centre, so the shape that SizeFor works
    // from stays the same.
    area.extents = area.extents * kMargin;
    const auto [width, height] = SizeFor(area);
    if (width == 0) {
        Debug::LogError("Picture under " + root.gameObject().name() + " shows nothing to draw");
        return nullptr;
    }
    Texture2DPtr image = backend->Capture(root, area, width, height, kPaperWhite);
    if (!image)
        Debug::LogError("Picture under " + root.gameObject().name() + " cannot be drawn");
    return image;
}

bool PictureAlbum::Keep(const Transform& root, const std::string& name, const std::string& mode,
                        std::vector<std::uint8_t> replay) {
    // Drawing comes first, so a picture that shows nothing leaves no folder or file behind.
    Texture2DPtr image = Draw(root);
    if (!image || !PrepareFolder())
        return false;
    PictureRecord record;
    record.name = name;
    record.mode = mode;
    record.finishedAtMs = NowMs();
    const std::string stem = FreshStem(record.finishedAtMs);
    record.file = (fs::path(kFolderName) / (stem + ".png")).string();
    // The replay shares the PNG's stem. Without a replay this field stays empty, and WriteFiles
    // never uses the path built from it.
    if (!replay.empty())
        record.replayFile = (fs::path(kFolderName) / (stem + kReplayExtension)).string();
    const fs::path data = Application::persistentDataPath();
    // The task owns all it uses: the image and replay are moved in, and its share of the backend
    // keeps that alive even if another is installed before the write ends. The record is copied
    // into the queue, not moved, because the captures still read its paths.
    Writes().push_back(
        {record, Threads::RunAside([backend = PictureCapture::backend(), image = std::move(image),
                                    png = data / record.file, replayFile = data / record.replayFile,
                                    replay = std::move(replay)]() mutable {
             return WriteFiles(backend, std::move(image), png, replayFile, std::move(replay));
         })});
    return true;
}

void PictureAlbum::Collect() {
    auto& writes = Writes();
    for (auto it = writes.begin(); it != writes.end();) {
        // Without threads the write waits for this call, between frames, and is made here.
        if (it->error.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++it;
            continue;
        }
        // get can be called only once on a future, so the entry is erased below whether the write
        // succeeded or failed.
        if (const std::string error = it->error.get(); !error.empty()) {
            Debug::LogError("Picture \"" + it->record.name + "\" not kept: " + error);
        } else {
            // Listed once written; a row that cannot be added is logged by the store.
            PictureStore::Add(it->record);
        }
        it = writes.erase(it);
    }
}

void PictureAlbum::Flush() {
    // Once these waits return, Collect finds each write ready and empties the queue.
    for (PendingWrite& write : Writes())
        write.error.wait();
    Collect();
}

int PictureAlbum::Pending() {
    return static_cast<int>(Writes().size());
}

Texture2DPtr PictureAlbum::Load(const PictureRecord& record, std::string& error) {
    const std::shared_ptr<PictureCaptureBackend>& backend = PictureCapture::backend();
    if (!backend) {
        error = "no picture reader";
        return nullptr;
    }
    return backend->ReadPng((fs::path(Application::persistentDataPath()) / record.file).string(), error);
}

Texture2DPtr PictureAlbum::Shrink(const Texture2DPtr& image, int maxWidth, int maxHeight) {
    if (image->width() <= maxWidth && image->height() <= maxHeight)
        return image;
    // The tighter of the two limits decides: 1080 x 810 into 200 x 200 scales by 200/1080 and
    // gives 200 x 150.
    const double scale = std::min(static_cast<double>(maxWidth) / image->width(),
                                  static_cast<double>(maxHeight) / image->height());
    const int width = std::max(1, static_cast<int>(std::lround(image->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(image->height() * scale)));
    auto small = std::make_shared<Texture2D>(width, height);
    // Each small pixel is the mean of the source pixels it covers.
    for (int y = 0; y < height; ++y) {
        // Integer division makes neighbouring blocks meet without gap or overlap: 10 rows shrunk
        // to 4 are split as 0-2, 2-5, 5-7 and 7-10, the end excluded. The lower bound of one row
        // keeps the pixel count below from being 0.
        const int y0 = y * image->height() / height,
                  y1 = std::max(y0 + 1, (y + 1) * image->height() / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image->width() / width,
                      x1 = std::max(x0 + 1, (x + 1) * image->width() / width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 c = image->GetPixel32(sx, sy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            }
            const auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            small->SetPixel32(
                x, y,
                {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                 static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)});
        }
    }
    return small;
}

void PictureAlbum::SetSaveFolder(std::string folder) {
    SaveFolderValue() = std::move(folder);
}

const std::string& PictureAlbum::SaveFolder() {
    return SaveFolderValue();
}

std::optional<std::string> PictureAlbum::FreshSavePath(const PictureRecord& record,
                                                       const std::string& extension, std::string& error) {
    const fs::path folder = SaveFolder();
    if (folder.empty()) {
        error = "no pictures folder to save into";
        return std::nullopt;
    }
    std::error_code ec;
    // An error here isn't reported at once; when the folder can't be made, the copy in Save fails
    // and gives the reason.
    fs::create_directories(folder, ec);
    // A picture named "My cat" with the file 5000-0.png ends in My-cat-5000-0. Saving it again
    // adds -1, then -2.
    const std::string base =
        "tracetint-" + SafeName(record.name) + "-" + fs::path(record.file).stem().string();
    for (int n = 0;; ++n) {
        const fs::path target =
            folder / (base + (n == 0 ? std::string() : "-" + std::to_string(n)) + extension);
        if (!fs::exists(target, ec))
            return target.string();
    }
}

std::optional<std::string> PictureAlbum::Save(const PictureRecord& record, std::string& error) {
    const std::optional<std::string> target = FreshSavePath(record, ".png", error);
    if (!target)
        return std::nullopt;
    const fs::path source = fs::path(Application::persistentDataPath()) / record.file;
    std::error_code ec;
    // With copy_options::none an existing target is an error, so a file that appeared since
    // FreshSavePath looked is not overwritten.
    if (!fs::copy_file(source, *target, fs::copy_options::none, ec)) {
        error = "cannot copy " + source.string() + " to " + *target + ": " + ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
