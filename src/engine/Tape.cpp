/*
 * Turns a recorded tape into bytes and back. Encode writes a mark, the screen size, two clocks, a
 * held flag, two key and value lists and then the frames, and Decode reads the same fields in the
 * same order, so a change to one needs the matching change in the other. Frames are stored as
 * differences from the frame before, which ties each one to all the frames ahead of it. Decode
 * gives up at the first problem, fills in error and returns nothing rather than a partial tape.
 */
#include "engine/Tape.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'T', 'R', '1'};
// One byte leads each frame. kHeld and kBack carry the values themselves, while kMoved and
// kNewStep say which fields follow the byte.
enum FrameFlag : std::uint8_t { kHeld = 1, kBack = 2, kMoved = 4, kNewStep = 8 };
// Decode refuses a list count above this before looping over it, so a damaged count can't start a
// huge loop.
constexpr std::uint32_t kMostValues = 100000;
constexpr std::uint32_t kLongestKey = 4096;

class Writer {
  public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    // Lowest byte first whatever the machine's own byte order: 258 is written as 2, 1, 0, 0.
    void Word(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(value >> shift));
    }
    // Stores the float's exact bits, so no rounding creeps in between recording and replay.
    void Float(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
    void Text(const std::string& text) {
        Word(static_cast<std::uint32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so call it last.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Reads little-endian fields; once a read runs past the end every later read fails too.
class Reader {
  public:
    // Keeps a reference, not a copy: the bytes must outlive the reader.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool Byte(std::uint8_t& value) {
        if (at_ + 1 > bytes_.size())
            return false;
        value = bytes_[at_++];
        return true;
    }
    bool Word(std::uint32_t& value) {
        if (at_ + 4 > bytes_.size())
            return false;
        value = 0;
        // Starts from the highest byte, so each shift makes room for the next lower one: 2, 1, 0,
        // 0 gives 258.
        for (int i = 3; i >= 0; --i)
            value = value << 8 | bytes_[at_ + static_cast<std::size_t>(i)];
        at_ += 4;
        return true;
    }
    bool Float(float& value) {
        std::uint32_t word = 0;
        if (!Word(word))
            return false;
        value = std::bit_cast<float>(word);
        return true;
    }
    // Joins two words into a double's 64 bits, low word first, as Encode splits them.
    bool Clock(double& value) {
        std::uint32_t low = 0, high = 0;
        if (!Word(low) || !Word(high))
            return false;
        value = std::bit_cast<double>(static_cast<std::uint64_t>(high) << 32 | low);
        return true;
    }
    bool Text(std::string& text) {
        std::uint32_t size = 0;
        // The length is checked against the bytes that are left before any are copied, so a
        // damaged length can't read past the end.
        if (!Word(size) || size > kLongestKey || at_ + size > bytes_.size())
            return false;
        text.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                    bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

// A tape with empty lists and no frames takes 41 bytes: 4 for the mark, 8 for the screen, 16 for
// the clocks, 1 for the flag and 12 for three counts.
std::vector<std::uint8_t> Tape::Encode() const {
    Writer out;
    for (char c : kMagic)
        out.Byte(static_cast<std::uint8_t>(c));
    out.Word(static_cast<std::uint32_t>(screenWidth));
    out.Word(static_cast<std::uint32_t>(screenHeight));
    for (const double value : {clock, fixedClock}) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        out.Word(static_cast<std::uint32_t>(bits));
        out.Word(static_cast<std::uint32_t>(bits >> 32));
    }
    out.Byte(heldAtStart ? 1 : 0);
    for (const auto* list : {&values, &state}) {
        out.Word(static_cast<std::uint32_t>(list->size()));
        for (const auto& [key, value] : *list) {
            out.Text(key);
            // A negative value survives the trip through unsigned: -1 is stored as four 255 bytes
            // and Decode's cast gives -1 again.
            out.Word(static_cast<std::uint32_t>(value));
        }
    }
    out.Word(static_cast<std::uint32_t>(frames.size()));
    // Starts at the default frame, as Decode's running frame does, so a first frame at (0, 0) with
    // a zero step needs just its flag byte.
    TapeFrame previous;
    for (const TapeFrame& frame : frames) {
        const bool moved = !frame.SamePointer(previous);
        const bool newStep = frame.deltaTime != previous.deltaTime;
        // A held frame with a new step but an unmoved pointer gets 1 | 8 = 9 and takes five bytes:
        // the flags and one float.
        out.Byte(static_cast<std::uint8_t>((frame.held ? kHeld : 0) | (frame.back ? kBack : 0) |
                                           (moved ? kMoved : 0) | (newStep ? kNewStep : 0)));
        if (moved) {
            out.Float(frame.position.x);
            out.Float(frame.position.y);
        }
        if (newStep)
            out.Float(frame.deltaTime);
        previous = frame;
    }
    return out.Take();
}

std::optional<Tape> Tape::Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The size test must come first, since memcmp reads four bytes.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not a replay record (no TTR1 mark)";
        return std::nullopt;
    }
    Reader in(bytes);
    std::uint8_t skipped = 0;
    // Steps over the mark; these reads can't fail because the size was checked above.
    for (std::size_t i = 0; i < sizeof kMagic; ++i)
        in.Byte(skipped);
    Tape tape;
    std::uint32_t width = 0, height = 0, count = 0;
    std::uint8_t held = 0;
    if (!in.Word(width) || !in.Word(height) || !in.Clock(tape.clock) || !in.Clock(tape.fixedClock) ||
        !in.Byte(held)) {
        error = "replay record header is cut short or damaged";
        return std::nullopt;
    }
    tape.screenWidth = static_cast<int>(width);
    tape.screenHeight = static_cast<int>(height);
    tape.heldAtStart = held != 0;
    for (auto* list : {&tape.values, &tape.state}) {
        if (!in.Word(count) || count > kMostValues) {
            error = "replay record header is cut short or damaged";
            return std::nullopt;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string key;
            std::uint32_t value = 0;
            if (!in.Text(key) || !in.Word(value)) {
                error = "replay record value " + std::to_string(i) + " is cut short";
                return std::nullopt;
            }
            list->emplace_back(std::move(key), static_cast<int>(value));
        }
    }
    // Each frame takes at least one byte, so a count above the record's size can't be right.
    if (!in.Word(count) || count > bytes.size()) {
        error = "replay record frame count is missing or larger than the record";
        return std::nullopt;
    }
    // Declared outside the loop on purpose: a field whose flag is clear keeps the value of the
    // frame before.
    TapeFrame frame;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t flags = 0;
        // Position comes before the step, as Encode writes them; a clear flag counts as success
        // without reading anything.
        const bool read = in.Byte(flags) &&
                          (!(flags & kMoved) || (in.Float(frame.position.x) && in.Float(frame.position.y))) &&
                          (!(flags & kNewStep) || in.Float(frame.deltaTime));
        if (!read) {
            error = "replay record frame " + std::to_string(i) + " is cut short";
            return std::nullopt;
        }
        frame.held = flags & kHeld;
        frame.back = flags & kBack;
        tape.frames.push_back(frame);
    }
    if (!in.AtEnd()) {
        error = "replay record has bytes after its last frame";
        return std::nullopt;
    }
    return tape;
}

double Tape::Seconds() const {
    // Adds in double, so a long run of small float steps loses less to rounding.
    double seconds = 0.0;
    for (const TapeFrame& frame : frames)
        seconds += frame.deltaTime;
    return seconds;
}

}  // namespace engine
