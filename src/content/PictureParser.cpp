/*
 * Turns the JSON text of one picture into either a complete Picture or a list of faults, never
 * both. Reader walks the document once and carries on after most faults, so one run can report
 * many of them. The order of its steps matters: the size sets the coordinate limit, shapes are
 * stored before strokes, regions and decorations look them up by name, and regions are stored
 * before groups or parts turn region names into indexes. Parse then discards the whole picture if
 * JsonReader has recorded a fault.
 */
#include "content/PictureParser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "content/JsonReader.h"

namespace content {

using engine::Vector2;
using nlohmann::json;

namespace {

constexpr float kMinPictureSize = 1.0f;
constexpr float kMaxPictureSize = 20.0f;
// Shapes may reach a little past the picture's edge (an outline's half width, a leaf tip).
constexpr float kEdgeAllowance = 0.25f;
constexpr float kMinStrokeWidth = 0.01f;
constexpr float kMaxStrokeWidth = 0.5f;
constexpr float kMaxAngle = 360.0f;
// Our pictures stay below 60 segments a shape and 80 a picture; far more would keep the rasteriser
// busy for minutes.
constexpr std::size_t kMaxSegmentsPerShape = 1000;
// Counted over all shapes of the file, used or not: ten shapes of 1000 segments just fit, and one
// more segment is refused.
constexpr std::size_t kMaxSegmentsPerPicture = 10000;
// A float because the count is read as a number first; whole numbers up to this size are exact in
// a float.
constexpr float kMaxCheckCount = 10000.0f;
constexpr float kMinFinalScale = 0.1f;
constexpr float kMaxFinalScale = 4.0f;

// Fills one Picture from one JSON root. The names and indexes it has seen build up while it reads,
// so each picture needs a Reader of its own.
class Reader {
  public:
    Reader(JsonReader& json, Picture& picture) : json_(json), picture_(picture) {}

    void ReadPicture(const json& root) {
        if (!json_.ExpectObject(root, ""))
            return;
        json_.CheckKeys(root, "",
                        {"size", "shapes", "strokes", "regions", "groups", "decorations", "magic", "parts"});
        // Without a size the coordinate limit would stay 0 and nearly every point would be faulted
        // as well, so reading stops at the real cause.
        if (!ReadSize(root))
            return;
        // Must come before strokes, regions, decorations and magic, because ShapeRef finds only
        // shapes already stored in the picture.
        ReadShapes(root);
        // A magic picture is revealed whole, so it needs no colour groups.
        const bool magic = root.contains("magic");
        ReadList(root, "strokes", true,
                 [&](const json& item, const std::string& field) { ReadStroke(item, field); });
        // Must come before groups and parts, which refer to regions by their index in
        // picture_.regions.
        ReadList(root, "regions", true,
                 [&](const json& item, const std::string& field) { ReadRegion(item, field); });
        // A picture is coloured either by groups with palettes or, as a mega picture, by parts; a magic
        // picture is revealed whole and needs neither.
        const bool mega = root.contains("parts");
        // With both keys present the fault is recorded and only the parts are read; the groups are
        // left alone.
        if (mega && root.contains("groups"))
            json_.Fault("parts", "a picture has either \"groups\" or \"parts\", not both");
        if (mega)
            ReadList(root, "parts", true,
                     [&](const json& item, const std::string& field) { ReadPart(item, field); });
        else
            ReadList(root, "groups", !magic,
                     [&](const json& item, const std::string& field) { ReadGroup(item, field); });
        // Decorations may be absent or an empty list, unlike strokes and regions.
        ReadList(root, "decorations", false,
                 [&](const json& item, const std::string& field) { ReadDecoration(item, field); });
        // Indexing a const json with a missing key is undefined, so this relies on the contains
        // test above. A magic picture may still have groups, but its regions need not all be in
        // one.
        if (magic)
            ReadMagic(root["magic"]);
        else
            CheckEveryRegionGrouped();
    }

  private:
    bool ReadSize(const json& root) {
        const json* size = json_.Member(root, "", "size");
        if (!size)
            return false;
        std::optional<Vector2> value = json_.Point(*size, "size", kMinPictureSize, kMaxPictureSize);
        if (!value)
            return false;
        picture_.size = *value;
        // Coordinates have their origin at the picture's centre, hence half the size. The longer
        // side gives one limit for both axes: a 10 by 6 picture gets 5 + 0.25 = 5.25, so x and y
        // may each run from -5.25 to 5.25.
        coordinateLimit_ = std::max(value->x, value->y) * 0.5f + kEdgeAllowance;
        return true;
    }

    std::optional<Vector2> ReadPoint(const json& value, const std::string& field) {
        return json_.Point(value, field, -coordinateLimit_, coordinateLimit_);
    }

    std::optional<Vector2> MemberPoint(const json& object, const std::string& parent, const char* key) {
        const json* value = json_.Member(object, parent, key);
        return value ? ReadPoint(*value, JsonReader::Field(parent, key)) : std::nullopt;
    }

    // Reads a width and height or a pair of radii. Unlike a point it must be positive, and it may
    // span the whole coordinate range: with a limit of 5.25 it runs from 0.01 to 10.5.
    std::optional<Vector2> MemberExtent(const json& object, const std::string& parent, const char* key) {
        const json* value = json_.Member(object, parent, key);
        return value ? json_.Point(*value, JsonReader::Field(parent, key), 0.01f, coordinateLimit_ * 2.0f)
                     : std::nullopt;
    }

    template <class Item>
    void ReadList(const json& root, const char* key, bool required, Item readItem) {
        const json* list = json_.Member(root, "", key, required);
        if (!list || !json_.ExpectArray(*list, key))
            return;
        // An empty "parts" list must not pass: IsMega() looks only at whether parts were stored,
        // so the picture would no longer count as a mega picture.
        if (required && list->empty())
            json_.Fault(key, "must not be empty");
        // An element that is not an object is passed over, and the rest of the list is still read.
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string field = JsonReader::Field(key, i);
            if (json_.ExpectObject((*list)[i], field))
                readItem((*list)[i], field);
        }
    }

    void ReadShapes(const json& root) {
        const json* shapes = json_.Member(root, "", "shapes");
        if (!shapes || !json_.ExpectObject(*shapes, "shapes"))
            return;
        std::size_t segments = 0;
        for (auto it = shapes->begin(); it != shapes->end(); ++it) {
            std::string field = JsonReader::Field("shapes", it.key());
            if (!json_.ExpectObject(it.value(), field))
                continue;
            std::optional<ShapePath> path = ReadShape(it.value(), field);
            // A broken shape is left out of the map and the others go on. Whatever refers to it
            // gets a fault of its own from ShapeRef.
            if (!path)
                continue;
            // The running total is tested before the shape is stored, and the first shape to pass
            // the limit ends the reading of shapes, so this fault appears once.
            segments += path->segments.size();
            if (segments > kMaxSegmentsPerPicture) {
                json_.Fault("shapes", "more than the " + std::to_string(kMaxSegmentsPerPicture) +
                                          " segments a picture may have");
                return;
            }
            picture_.shapes[it.key()] = std::move(*path);
        }
    }

    // A list of points or segments within what one shape may hold.
    bool WithinShapeLimit(const json& list, const std::string& field, const char* what) {
        // Counts the raw JSON entries, so an oversized list is refused before its points are
        // converted. Exactly 1000 entries still pass.
        if (list.size() <= kMaxSegmentsPerShape)
            return true;
        json_.Fault(field, std::to_string(list.size()) + " " + what + " are more than the " +
                               std::to_string(kMaxSegmentsPerShape) + " a shape may have");
        return false;
    }

    // Picks the reader by "kind". Each reader checks the keys for its own kind, so that "radius",
    // for example, is accepted for a rounded rectangle but not for a plain one.
    std::optional<ShapePath> ReadShape(const json& shape, const std::string& field) {
        const json* kindValue = json_.Member(shape, field, "kind");
        if (!kindValue)
            return std::nullopt;
        std::optional<std::string> kind = json_.String(*kindValue, JsonReader::Field(field, "kind"));
        if (!kind)
            return std::nullopt;
        if (*kind == "circle")
            return ReadEllipse(shape, field, true);
        if (*kind == "ellipse")
            return ReadEllipse(shape, field, false);
        if (*kind == "rectangle")
            return ReadRectangle(shape, field, false);
        if (*kind == "rounded-rectangle")
            return ReadRectangle(shape, field, true);
        if (*kind == "polygon")
            return ReadPolygon(shape, field);
        if (*kind == "path")
            return ReadPath(shape, field);
        json_.Fault(JsonReader::Field(field, "kind"),
                    "unknown shape kind \"" + *kind +
                        "\" (expected circle, ellipse, rectangle, rounded-rectangle, polygon or path)");
        return std::nullopt;
    }

    // Reads every field before testing any of them, so a shape with a bad centre and a bad radius
    // reports both in one run.
    std::optional<ShapePath> ReadEllipse(const json& shape, const std::string& field, bool circle) {
        if (circle)
            json_.CheckKeys(shape, field, {"kind", "center", "radius", "start"});
        else
            json_.CheckKeys(shape, field, {"kind", "center", "radii", "rotation", "start"});
        std::optional<Vector2> center = MemberPoint(shape, field, "center");
        std::optional<Vector2> radii;
        if (circle) {
            const json* radius = json_.Member(shape, field, "radius");
            std::optional<float> r =
                radius ? json_.Number(*radius, JsonReader::Field(field, "radius"), 0.01f, coordinateLimit_)
                       : std::nullopt;
            // A circle is an ellipse with equal radii: a radius of 2 becomes (2, 2), and one call
            // below builds both kinds.
            if (r)
                radii = Vector2{*r, *r};
        } else {
            radii = MemberExtent(shape, field, "radii");
        }
        std::optional<float> rotation = json_.NumberOr(shape, field, "rotation", 0.0f, -kMaxAngle, kMaxAngle);
        std::optional<float> start = json_.NumberOr(shape, field, "start", 90.0f, -kMaxAngle, kMaxAngle);
        if (!center || !radii || !rotation || !start)
            return std::nullopt;
        return ShapePath::Ellipse(*center, *radii, *rotation, *start);
    }

    std::optional<ShapePath> ReadRectangle(const json& shape, const std::string& field, bool rounded) {
        if (rounded)
            json_.CheckKeys(shape, field, {"kind", "center", "size", "radius", "rotation"});
        else
            json_.CheckKeys(shape, field, {"kind", "center", "size", "rotation"});
        std::optional<Vector2> center = MemberPoint(shape, field, "center");
        std::optional<Vector2> size = MemberExtent(shape, field, "size");
        std::optional<float> rotation = json_.NumberOr(shape, field, "rotation", 0.0f, -kMaxAngle, kMaxAngle);
        // Starts out holding 0 rather than empty, so a plain rectangle passes the test below and
        // is built as a rounded one with radius 0.
        std::optional<float> radius = 0.0f;
        // For a 3 by 1.333 rectangle half the short side is 0.6665, which a file may give as
        // 0.667; the limit of 0.6675 lets it through. If the size itself is faulty, the wider
        // coordinate limit is used, so the radius can still be checked.
        if (rounded) {
            const json* value = json_.Member(shape, field, "radius");
            // A little slack: a radius of exactly half the side is written rounded.
            float limit = size ? std::min(size->x, size->y) * 0.5f + 1e-3f : coordinateLimit_;
            radius =
                value ? json_.Number(*value, JsonReader::Field(field, "radius"), 0.0f, limit) : std::nullopt;
        }
        if (!center || !size || !rotation || !radius)
            return std::nullopt;
        return ShapePath::RoundedRectangle(*center, *size, *radius, *rotation);
    }

    std::optional<ShapePath> ReadPolygon(const json& shape, const std::string& field) {
        json_.CheckKeys(shape, field, {"kind", "points"});
        const json* list = json_.Member(shape, field, "points");
        std::string listField = JsonReader::Field(field, "points");
        if (!list || !json_.ExpectArray(*list, listField))
            return std::nullopt;
        if (!WithinShapeLimit(*list, listField, "points"))
            return std::nullopt;
        // Fewer than three points cannot enclose an area.
        if (list->size() < 3) {
            json_.Fault(listField,
                        "a polygon needs at least 3 points, found " + std::to_string(list->size()));
            return std::nullopt;
        }
        std::vector<Vector2> points;
        // The loop runs on after a bad point so that each one is reported. The polygon is then
        // dropped, because joining the remaining points would give a different shape.
        bool valid = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::optional<Vector2> p = ReadPoint((*list)[i], JsonReader::Field(listField, i));
            valid = valid && p.has_value();
            if (p)
                points.push_back(*p);
        }
        if (!valid)
            return std::nullopt;
        return ShapePath::Polygon(points);
    }

    // Segments are [x, y] for a line or [[c1x, c1y], [c2x, c2y], [x, y]] for a cubic curve.
    std::optional<ShapePath> ReadPath(const json& shape, const std::string& field) {
        json_.CheckKeys(shape, field, {"kind", "start", "segments", "closed"});
        std::optional<Vector2> start = MemberPoint(shape, field, "start");
        // Paths are open unless the file says otherwise, so a path meant for a region, a magic
        // area or a filled decoration must set "closed" to true.
        std::optional<bool> closed = json_.BoolOr(shape, field, "closed", false);
        const json* list = json_.Member(shape, field, "segments");
        std::string listField = JsonReader::Field(field, "segments");
        if (!start || !closed || !list || !json_.ExpectArray(*list, listField) ||
            !WithinShapeLimit(*list, listField, "segments"))
            return std::nullopt;
        ShapePath path;
        path.start = *start;
        path.closed = *closed;
        bool valid = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string segmentField = JsonReader::Field(listField, i);
            const json& segment = (*list)[i];
            // The form decides the type: three entries make a curve, two entries whose first is
            // not an array make a line. From start [0, 0], the entry [1, 0] adds a line to (1, 0),
            // and [[1, 1], [2, 1], [2, 0]] then adds a curve ending at (2, 0). Two nested points
            // match neither and are faulted.
            if (segment.is_array() && segment.size() == 3) {
                std::optional<Vector2> c1 = ReadPoint(segment[0], JsonReader::Field(segmentField, 0));
                std::optional<Vector2> c2 = ReadPoint(segment[1], JsonReader::Field(segmentField, 1));
                std::optional<Vector2> end = ReadPoint(segment[2], JsonReader::Field(segmentField, 2));
                valid = valid && c1 && c2 && end;
                if (c1 && c2 && end)
                    path.CurveTo(*c1, *c2, *end);
            } else if (segment.is_array() && segment.size() == 2 && !segment[0].is_array()) {
                std::optional<Vector2> end = ReadPoint(segment, segmentField);
                valid = valid && end;
                if (end)
                    path.LineTo(*end);
            } else {
                json_.Fault(segmentField, "expected a line end [x, y] or a curve [[x, y], [x, y], [x, y]]");
                valid = false;
            }
        }
        // Each segment starts where the one before it ended, so leaving out a bad one would bend
        // its neighbours; the whole path is dropped instead.
        if (!valid)
            return std::nullopt;
        return path;
    }

    // A shape reference under `key`; `needsClosed` for regions and areas, which must enclose an area.
    const ShapePath* ShapeRef(const json& item, const std::string& field, bool needsClosed, std::string& id,
                              const char* key = "shape") {
        const json* value = json_.Member(item, field, key);
        if (!value)
            return nullptr;
        std::string shapeField = JsonReader::Field(field, key);
        std::optional<std::string> name = json_.String(*value, shapeField);
        if (!name)
            return nullptr;
        // Set before the lookup, so that a caller holding a valid path also has the shape's name
        // for its own messages.
        id = *name;
        auto it = picture_.shapes.find(*name);
        // Shapes that failed in ReadShapes were never stored, so a misspelt name and a broken
        // shape look the same here, and the message names both.
        if (it == picture_.shapes.end()) {
            json_.Fault(shapeField, "shape \"" + *name + "\" does not exist or is broken");
            return nullptr;
        }
        if (needsClosed && !it->second.closed) {
            json_.Fault(shapeField, "shape \"" + *name + "\" is open; it must enclose an area");
            return nullptr;
        }
        // Points into picture_.shapes. A std::map keeps its elements in place and no shape is
        // added after ReadShapes, so the pointer holds until the caller has copied the path.
        return &it->second;
    }

    void ReadStroke(const json& item, const std::string& field) {
        json_.CheckKeys(item, field, {"shape", "width"});
        Stroke stroke;
        const ShapePath* path = ShapeRef(item, field, false, stroke.shape);
        // Read before the path is judged, so a bad width is reported even when the shape is bad
        // too. Without a "width" the default from Stroke, 0.08, applies.
        std::optional<float> width =
            json_.NumberOr(item, field, "width", stroke.width, kMinStrokeWidth, kMaxStrokeWidth);
        if (path && path->PointCount() < 2) {
            json_.Fault(JsonReader::Field(field, "shape"),
                        "the stroke path of \"" + stroke.shape + "\" has fewer than 2 points");
            return;
        }
        if (!path || !width)
            return;
        stroke.path = *path;
        stroke.width = *width;
        picture_.strokes.push_back(std::move(stroke));
    }

    void ReadRegion(const json& item, const std::string& field) {
        json_.CheckKeys(item, field, {"name", "shape", "color"});
        Region region;
        const json* name = json_.Member(item, field, "name");
        std::optional<std::string> regionName =
            name ? json_.String(*name, JsonReader::Field(field, "name")) : std::nullopt;
        const ShapePath* path = ShapeRef(item, field, true, region.shape);
        const json* colour = json_.Member(item, field, "color");
        std::optional<engine::Color> trueColor =
            colour ? json_.Colour(*colour, JsonReader::Field(field, "color")) : std::nullopt;
        // The name is recorded even when the region's shape or colour is faulty. ReadGroupRegions
        // can then tell a region that failed to load from one that was never declared.
        if (regionName && !regionNames_.insert(*regionName).second) {
            json_.Fault(JsonReader::Field(field, "name"), "region \"" + *regionName + "\" is named twice");
            return;
        }
        if (!regionName || !path || !trueColor)
            return;
        region.name = *regionName;
        region.path = *path;
        region.trueColor = *trueColor;
        // The position in this list is the index that groups and parts store, so entries must not
        // be reordered or removed afterwards.
        picture_.regions.push_back(std::move(region));
    }

    void ReadGroup(const json& item, const std::string& field) {
        json_.CheckKeys(item, field, {"regions", "palette"});
        ColorGroup group;
        // Both halves are read before either result is tested, so a bad region list does not hide
        // faults in the palette.
        bool regionsValid = ReadGroupRegions(item, field, group.regions);
        bool paletteValid = ReadPalette(item, field, group);
        if (regionsValid && paletteValid)
            picture_.groups.push_back(std::move(group));
    }

    // Every region of a part shows the part's colour, so the thumbnails and the game agree.
    void ReadPart(const json& item, const std::string& field) {
        json_.CheckKeys(item, field, {"regions", "color"});
        Part part;
        bool regionsValid = ReadGroupRegions(item, field, part.regions);
        const json* colour = json_.Member(item, field, "color");
        std::optional<engine::Color> color =
            colour ? json_.Colour(*colour, JsonReader::Field(field, "color")) : std::nullopt;
        if (!regionsValid || !color)
            return;
        // The colours must be equal exactly. A mismatch is reported for each region concerned and
        // the part is still stored, but the recorded fault makes Parse discard the picture.
        for (int index : part.regions) {
            const Region& region = picture_.regions[static_cast<std::size_t>(index)];
            if (!(region.trueColor == *color))
                json_.Fault(JsonReader::Field(field, "color"),
                            "region \"" + region.name + "\" has another colour than its part");
        }
        part.color = *color;
        picture_.parts.push_back(std::move(part));
    }

    // Turns region names into indexes for both groups and parts, and marks each region as taken.
    // It returns false if any entry fails, although the valid indexes have been added to the list
    // by then.
    bool ReadGroupRegions(const json& item, const std::string& field, std::vector<int>& regions) {
        const json* list = json_.Member(item, field, "regions");
        std::string listField = JsonReader::Field(field, "regions");
        if (!list || !json_.ExpectArray(*list, listField))
            return false;
        if (list->empty()) {
            json_.Fault(listField, "a group needs at least one region");
            return false;
        }
        bool valid = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string regionField = JsonReader::Field(listField, i);
            std::optional<std::string> name = json_.String((*list)[i], regionField);
            int index = name ? picture_.FindRegion(*name) : -1;
            // A region that was declared but failed to load already has its own fault, so it only
            // makes this list invalid and adds no second message.
            if (name && index < 0 && regionNames_.count(*name) == 0)
                json_.Fault(regionField, "region \"" + *name + "\" does not exist");
            // The insert both tests and claims the region. With groups ["roof", "wall"] and
            // ["wall", "door"], the second "wall" is refused; a name repeated within one list is
            // refused the same way. The claim stays even if the group is later dropped for its
            // palette, so the region is not also reported as ungrouped.
            if (index >= 0 && !groupedRegions_.insert(index).second) {
                json_.Fault(regionField, "region \"" + *name + "\" is already in a group");
                index = -1;
            }
            valid = valid && index >= 0;
            if (index >= 0)
                regions.push_back(index);
        }
        return valid;
    }

    // Checks the length first, so a list outside 2 to 5 entries gets one fault about its length
    // and its colours are not read. File order is kept, because the last colour has a role of its
    // own.
    bool ReadPalette(const json& item, const std::string& field, ColorGroup& group) {
        const json* list = json_.Member(item, field, "palette");
        std::string listField = JsonReader::Field(field, "palette");
        if (!list || !json_.ExpectArray(*list, listField))
            return false;
        if (list->empty()) {
            json_.Fault(listField, "the palette is empty");
            return false;
        }
        if (list->size() < static_cast<std::size_t>(kMinPaletteColors)) {
            json_.Fault(listField, "a palette needs at least 2 colours (the last one is the reward colour)");
            return false;
        }
        if (list->size() > static_cast<std::size_t>(kPaletteButtons)) {
            json_.Fault(listField, std::to_string(list->size()) + " colours are more than the " +
                                       std::to_string(kPaletteButtons) + " palette buttons");
            return false;
        }
        bool valid = true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::optional<engine::Color> colour = json_.Colour((*list)[i], JsonReader::Field(listField, i));
            valid = valid && colour.has_value();
            if (colour)
                group.palette.push_back(*colour);
        }
        return valid;
    }

    void ReadDecoration(const json& item, const std::string& field) {
        json_.CheckKeys(item, field, {"shape", "fill", "line", "width"});
        Decoration decoration;
        const ShapePath* path = ShapeRef(item, field, false, decoration.shape);
        const json* fill = json_.Member(item, field, "fill", false);
        const json* line = json_.Member(item, field, "line", false);
        // Collects the result of the checks below instead of returning at the first failure, so
        // one decoration can report several faults.
        bool valid = path != nullptr;
        if (fill) {
            decoration.fill = json_.Colour(*fill, JsonReader::Field(field, "fill"));
            valid = valid && decoration.fill;
        }
        if (line) {
            decoration.line = json_.Colour(*line, JsonReader::Field(field, "line"));
            valid = valid && decoration.line;
        }
        // Without a line the lower bound drops to 0 along with the default, since an outline width
        // of 0 is then valid. With a line the default is 0.04 and the minimum 0.01.
        std::optional<float> width = json_.NumberOr(item, field, "width", line ? 0.04f : 0.0f,
                                                    line ? kMinStrokeWidth : 0.0f, kMaxStrokeWidth);
        // Tests whether the keys are there, not whether their colours could be read, so a badly
        // written colour is not also reported as missing.
        if (!fill && !line) {
            json_.Fault(field, "a decoration needs a \"fill\" or a \"line\" colour");
            valid = false;
        }
        // An open path is fine for a decoration that has only a line; a fill needs a closed one.
        if (path && fill && !path->closed) {
            json_.Fault(JsonReader::Field(field, "fill"),
                        "shape \"" + decoration.shape + "\" is open and cannot be filled");
            valid = false;
        }
        if (!valid || !width)
            return;
        decoration.path = *path;
        decoration.lineWidth = *width;
        picture_.decorations.push_back(std::move(decoration));
    }

    // Stores the setup only when all four fields are valid; until then picture_.magic stays empty.
    void ReadMagic(const json& magic) {
        const std::string field = "magic";
        if (!json_.ExpectObject(magic, field))
            return;
        json_.CheckKeys(magic, field, {"area", "checkCount", "finalPosition", "finalScale"});
        MagicSetup setup;
        const ShapePath* area = ShapeRef(magic, field, true, setup.area, "area");
        const json* count = json_.Member(magic, field, "checkCount");
        std::optional<float> checkCount =
            count ? json_.Number(*count, JsonReader::Field(field, "checkCount"), 1.0f, kMaxCheckCount)
                  : std::nullopt;
        const float stamps = checkCount.value_or(0.0f);
        // A count of 12 equals its floor and passes, while 12.5 has floor 12 and is faulted. A
        // missing count also leaves this false, which is why the test before storing needs no
        // separate check for it.
        const bool whole = checkCount.has_value() && stamps == std::floor(stamps);
        if (checkCount && !whole)
            json_.Fault(JsonReader::Field(field, "checkCount"), "expected a whole number of stamps");
        std::optional<Vector2> finalPosition = MemberPoint(magic, field, "finalPosition");
        const json* scale = json_.Member(magic, field, "finalScale");
        std::optional<float> finalScale = scale ? json_.Number(*scale, JsonReader::Field(field, "finalScale"),
                                                               kMinFinalScale, kMaxFinalScale)
                                                : std::nullopt;
        if (!area || !whole || !finalPosition || !finalScale)
            return;
        setup.areaPath = *area;
        // The conversion loses nothing, as the value is whole and between 1 and 10000 by now.
        setup.checkCount = static_cast<int>(stamps);
        setup.finalPosition = *finalPosition;
        setup.finalScale = *finalScale;
        picture_.magic = std::move(setup);
    }

    // Relies on the claims made in ReadGroupRegions, so it must run after the groups or parts are
    // read. It covers mega pictures too, where a region has to belong to a part.
    void CheckEveryRegionGrouped() {
        for (std::size_t i = 0; i < picture_.regions.size(); ++i)
            if (groupedRegions_.count(static_cast<int>(i)) == 0)
                json_.Fault("regions", "region \"" + picture_.regions[i].name + "\" is in no colour group");
    }

    // Both references belong to the caller, so a Reader must not outlive the JsonReader and
    // Picture it was given.
    JsonReader& json_;
    Picture& picture_;
    // Largest absolute value of a coordinate, 0 until ReadSize has set it.
    float coordinateLimit_ = 0.0f;
    // Names of the regions declared so far, including those that were then rejected for their
    // shape or colour.
    std::set<std::string> regionNames_;
    // Indexes into picture_.regions already claimed by a group or part.
    std::set<int> groupedRegions_;
};

}  // namespace

LoadResult<Picture> PictureParser::Load(const std::filesystem::path& file) {
    return LoadFile<Picture>(file, &Parse);
}

LoadResult<Picture> PictureParser::Parse(const std::string& text, const std::string& fileName) {
    JsonReader json(fileName);
    std::optional<nlohmann::json> root = json.Parse(text);
    Picture picture;
    // The name comes from the file, not from the JSON: "pictures/house.json" gives "house".
    // PictureCatalog uses it as the map key.
    picture.name = std::filesystem::path(fileName).stem().string();
    if (root)
        Reader(json, picture).ReadPicture(*root);
    // One fault anywhere is enough to give up the picture, so a partly filled one never reaches
    // the caller.
    if (!json.clean())
        return {std::nullopt, json.faults()};
    return {std::move(picture), {}};
}

}  // namespace content
