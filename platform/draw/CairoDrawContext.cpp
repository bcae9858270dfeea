#include "platform/draw/CairoDrawContext.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "platform/draw/Amounts.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/View.h"

namespace pf {
namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";
// A line whose glyphs are wider than the box is narrowed down to this factor; past it, the
// line is cut with an ellipsis (truncating modes) or clipped.
constexpr double kMinimumSqueeze = 0.8;
// A character is cut by the side of what shows when it reaches past it by more than this (points).
constexpr double kSideTolerance = 0.5;
// Beyond any side: all of the plane, in pixels.
constexpr double kOpen = 1e9;
// A paint of this alpha or more hides what lies under it (a dim); one of kOpaque cuts what it lies
// over in part.
constexpr double kHiding = 0.3;
constexpr double kOpaque = 0.999;
// A view this thin or thinner (points) is a line (a separator): it strikes through a text and hides none
// of it.
constexpr double kLine = 1.01;

// One font map for the process: setting up fontconfig is the slow part of the first picture.
// It lives as long as the process (its caches belong to fontconfig and pango).
PangoFontMap* fontMap() {
    static PangoFontMap* map = pango_cairo_font_map_new();
    return map;
}

guint16 channel16(double v) { return guint16(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

PangoFontDescription* fontDescription(const Font& font) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, CairoDrawContext::kFontFamily);
    pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(d, std::max(1.0, font.size) * PANGO_SCALE);
    return d;
}

void roundedRectPath(cairo_t* cr, const Rect& r, double radius) {
    radius = std::clamp(radius, 0.0, std::max(0.0, std::min(r.width(), r.height()) / 2));
    if (radius <= 0) {
        cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
        return;
    }
    double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, r.midX(), r.midY());
    cairo_scale(cr, r.width() / 2, r.height() / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The least box that holds both.
Rect enclosing(const Rect& a, const Rect& b) {
    const double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

// Byte offset in UTF-8 text of every UTF-16 index (one past the end included).
std::vector<size_t> byteOffsetsOfUnits(const std::string& s) {
    std::vector<size_t> out;
    for (const auto& c : codePoints(s)) {
        out.push_back(c.offset);
        if (c.value > 0xFFFF) out.push_back(c.offset);  // a surrogate pair: two units
    }
    out.push_back(s.size());
    return out;
}

// The width of "…" in the layout's font.
double ellipsisWidth(PangoLayout* layout) {
    PangoLayout* alone = pango_layout_copy(layout);
    pango_layout_set_attributes(alone, nullptr);
    pango_layout_set_text(alone, kEllipsis, -1);
    PangoRectangle logical;
    pango_layout_get_extents(alone, nullptr, &logical);
    g_object_unref(alone);
    return double(logical.width) / PANGO_SCALE;
}

// How many UTF-16 units of `chars`, laid out whole in `layout`, fit in `width` from the line's start.
size_t unitsThatFit(PangoLayout* layout, const std::string& chars, double width) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    size_t units = 0;
    for (const auto& c : codePoints(chars)) {
        PangoRectangle pos;
        pango_layout_index_to_pos(layout, int(c.offset), &pos);
        const double right = double(std::max(pos.x, pos.x + pos.width) - logical.x) / PANGO_SCALE;
        if (right > width + 0.01) break;
        units += c.value > 0xFFFF ? 2 : 1;
    }
    return units;
}

void insertAttribute(PangoAttrList* list, PangoAttribute* a, size_t start, size_t end) {
    a->start_index = guint(start);
    a->end_index = guint(end);
    pango_attr_list_insert(list, a);
}

PangoUnderline underlineOf(UnderlineStyle s) {
    switch (s) {
        case UnderlineStyle::None: return PANGO_UNDERLINE_NONE;
        case UnderlineStyle::Double: return PANGO_UNDERLINE_DOUBLE;
        default: return PANGO_UNDERLINE_SINGLE;
    }
}

// Pango attributes for `attrs` over bytes [start, end).
void addAttributes(PangoAttrList* list, const TextAttributes& attrs, size_t start, size_t end) {
    if (start >= end) return;
    if (attrs.font) {
        PangoFontDescription* d = fontDescription(*attrs.font);
        insertAttribute(list, pango_attr_font_desc_new(d), start, end);
        pango_font_description_free(d);
    }
    if (attrs.foregroundColor) {
        const Color& c = *attrs.foregroundColor;
        insertAttribute(list, pango_attr_foreground_new(channel16(c.r), channel16(c.g), channel16(c.b)), start, end);
        // Pango reads an alpha of 0 as "unset": the faintest alpha stands in for transparent.
        insertAttribute(list, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel16(c.a))), start, end);
    }
    if (attrs.backgroundColor && attrs.backgroundColor->a > 0) {
        const Color& c = *attrs.backgroundColor;
        insertAttribute(list, pango_attr_background_new(channel16(c.r), channel16(c.g), channel16(c.b)), start, end);
        insertAttribute(list, pango_attr_background_alpha_new(std::max<guint16>(1, channel16(c.a))), start, end);
    }
    if (attrs.underlineStyle && *attrs.underlineStyle != UnderlineStyle::None) {
        insertAttribute(list, pango_attr_underline_new(underlineOf(*attrs.underlineStyle)), start, end);
        if (attrs.underlineColor) {
            const Color& c = *attrs.underlineColor;
            insertAttribute(list, pango_attr_underline_color_new(channel16(c.r), channel16(c.g), channel16(c.b)),
                            start, end);
        }
    }
    if (attrs.strikethroughStyle && *attrs.strikethroughStyle != UnderlineStyle::None) {
        insertAttribute(list, pango_attr_strikethrough_new(TRUE), start, end);
        if (attrs.strikethroughColor) {
            const Color& c = *attrs.strikethroughColor;
            insertAttribute(list,
                            pango_attr_strikethrough_color_new(channel16(c.r), channel16(c.g), channel16(c.b)),
                            start, end);
        }
    }
    if (attrs.kern && *attrs.kern != 0) {
        insertAttribute(list, pango_attr_letter_spacing_new(int(std::lround(*attrs.kern * PANGO_SCALE))), start, end);
    }
    if (attrs.baselineOffset && *attrs.baselineOffset != 0) {
        insertAttribute(list, pango_attr_rise_new(int(std::lround(*attrs.baselineOffset * PANGO_SCALE))), start, end);
    }
    if (attrs.attachment) {
        const Rect& b = attrs.attachment->bounds;
        // The box sits on the baseline, raised by bounds.y (pango's y grows downwards).
        PangoRectangle r{0, int(std::lround(-(b.y() + b.height()) * PANGO_SCALE)),
                         int(std::lround(b.width() * PANGO_SCALE)), int(std::lround(b.height() * PANGO_SCALE))};
        insertAttribute(list, pango_attr_shape_new(&r, &r), start, end);
    }
}

}  // namespace

Rect placeImage(ContentMode mode, Size s, const Rect& r) {
    if (s.width <= 0 || s.height <= 0) return r;
    switch (mode) {
        case ContentMode::ScaleToFill: return r;
        case ContentMode::ScaleAspectFit:
        case ContentMode::ScaleAspectFill: {
            double f = mode == ContentMode::ScaleAspectFit ? std::min(r.width() / s.width, r.height() / s.height)
                                                           : std::max(r.width() / s.width, r.height() / s.height);
            double w = s.width * f, h = s.height * f;
            return Rect(r.midX() - w / 2, r.midY() - h / 2, w, h);
        }
        case ContentMode::Center: return Rect(r.midX() - s.width / 2, r.midY() - s.height / 2, s.width, s.height);
        case ContentMode::Top: return Rect(r.midX() - s.width / 2, r.y(), s.width, s.height);
        case ContentMode::Bottom: return Rect(r.midX() - s.width / 2, r.maxY() - s.height, s.width, s.height);
        case ContentMode::Left: return Rect(r.x(), r.midY() - s.height / 2, s.width, s.height);
        case ContentMode::Right: return Rect(r.maxX() - s.width, r.midY() - s.height / 2, s.width, s.height);
    }
    return r;
}

// Stand-ins for pictures the application names but does not ship: neutral tones, a lighter
// and a darker pair, so that a stand-in laid over another stands apart from it.
const Color kLightTone = Color::rgb255(226, 229, 234);
const Color kLightToneAlt = Color::rgb255(198, 203, 210);
const Color kDarkTone = Color::rgb255(74, 80, 89);
// Text over a stand-in keeps this contrast with what lies behind it (a little over 4.5:1).
constexpr double kReadableContrast = 4.6;
// Texts up to this luminance read on the light tones; those above it, light ones, on the dark.
constexpr double kDarkText = 0.18;
constexpr double kLightText = 0.5;
constexpr double kRequiredContrast = 4.5;

Color mix(const Color& a, const Color& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The least contrast of the texts' colours laid over `tone`.
double leastContrast(const std::vector<Color>& colours, const Color& tone) {
    double least = 21;
    for (const auto& c : colours) least = std::min(least, contrastRatio(c.over(tone), tone));
    return least;
}

bool alike(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.12;
}

// A neutral tone behind texts of these colours that keeps them readable: the first step from
// the usual light (dark texts) or dark (light texts) tone towards white or black that does and
// that is not alike one of `neighbours` (the stand-ins it touches). Further steps only add
// contrast.
Color readableTone(const std::vector<Color>& colours, const std::vector<Color>& neighbours = {}) {
    double lightest = 0;
    for (const auto& c : colours) lightest = std::max(lightest, c.luminance());
    bool lightText = lightest > 0.18;
    Color from = lightText ? kDarkTone : kLightTone;
    Color to = lightText ? Color::rgb255(10, 11, 13) : Color::white();
    std::optional<Color> readable;
    Color best = from;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        Color tone = mix(from, to, double(i) / kSteps);
        if (leastContrast(colours, tone) >= kReadableContrast) {
            if (std::none_of(neighbours.begin(), neighbours.end(), [&](const Color& n) { return alike(n, tone); })) {
                return tone;
            }
            if (!readable) readable = tone;
        }
        if (leastContrast(colours, tone) > leastContrast(colours, best)) best = tone;
    }
    return readable.value_or(best);
}

struct CairoDrawContext::Impl {
    enum class Push { State, Group, Scrolling, InPlace };
    struct Entry {
        Push kind;
        double alpha;
        // As they were before the push.
        Rect withinLists;
        bool listAcross, listDown;
    };
    // A picture drawn as a stand-in, in pixels.
    struct Placeholder {
        Rect box;
        double radius = 0;
        Color tone;
        std::string name;
        std::string shows;     // the words or symbol the picture carries, written in its middle
        bool plain = false;    // a background, bubble, frame or the like: its shape and tone alone
        bool settled = false;  // a text over it was checked against its tone: it keeps it
    };

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // How much of the stand-in pictures shows at each pixel (A8): 1 where a stand-in was the
    // last thing painted, less where something translucent lies over it, 0 where anything
    // else (or a text) was painted over it. Every paint is repeated here.
    cairo_surface_t* cover = nullptr;
    cairo_t* coverCr = nullptr;
    PangoContext* pango = nullptr;
    double scale = 1;
    std::vector<Entry> stack;
    std::vector<Placeholder> placeholders;
    bool namesWritten = false;
    std::vector<std::string> namedStandIns;   // see Bitmap::namedStandIns
    std::vector<std::string> backedStandIns;  // see Bitmap::backedStandIns
    // What hides the texts drawn before it: each paint of an alpha of kHiding or more, in pixels
    // within the clip, in the order drawn.
    struct Cover {
        Rect box;
        size_t order = 0;
        bool opaque = false;  // a view's own background of alpha 1: it cuts a text it lies over in part
        std::string owner;    // that view, as the check names it
        std::vector<size_t> scrolls;  // the scrolling views it lies in (see scrolls below)
    };
    std::vector<Cover> covers;
    // Each line of text that shows, for the checks made when the picture is taken.
    struct ShownLine {
        std::string text;  // the whole text
        Rect ink;          // its glyphs, in pixels within the clip
        size_t order = 0;
        std::string cut;   // "\"<text>\" drawn as \"<what shows>\"" when it leaves out part of a figure
        // The innermost scrolling views it lies in that scroll across and up and down (see lists
        // below), 0 for none.
        size_t across = 0, down = 0;
    };
    std::vector<ShownLine> shownLines;
    size_t paints = 0;              // paints so far: the order of each cover and line
    // The scrolling views open now, outermost first, each by a number of its own; a view that stays
    // in place in one (pushInPlace) takes it out until its pop, and keeps it here.
    std::vector<size_t> scrolls;
    std::vector<size_t> leftScrolls;
    size_t scrollViews = 0;
    // Each scrolling view drawn, by its number less one: in pixels, its bounds as scrolled and what
    // it can be scrolled to show (its content with its insets), and whether it scrolls across and up
    // and down.
    struct List {
        Rect bounds, reach;
        bool across = false, down = false;
    };
    std::vector<List> lists;
    // Whether a list open now scrolls across (its content wider than its bounds) and whether one
    // scrolls up and down; and, in pixels, how far the innermost list that scrolls each way can show
    // its content (what shows of it, and what it can be scrolled to show), within the clips opened
    // in it: across, their left and right sides, up and down, their top and bottom (all of the plane
    // on an axis no list scrolls on). On an axis a list scrolls on, a text reaching past what shows
    // of it is at a scroll position until it reaches past these; on any other, every clip and the
    // picture's edge cut it.
    Rect withinLists{-kOpen, -kOpen, 2 * kOpen, 2 * kOpen};
    bool listAcross = false, listDown = false;
    const View* background = nullptr;  // the view whose own background is being filled
    // Decoded images converted for cairo, by image, for the life of this picture.
    std::map<const Image*, cairo_surface_t*> images;

    ~Impl() {
        for (auto& [image, s] : images) cairo_surface_destroy(s);
        if (pango) g_object_unref(pango);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        if (coverCr) cairo_destroy(coverCr);
        if (cover) cairo_surface_destroy(cover);
    }

    void source(const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

    void push(Push kind, double alpha = 1) { stack.push_back({kind, alpha, withinLists, listAcross, listDown}); }

    // The alpha of the layers open now.
    double opacity() const {
        double a = 1;
        for (const auto& e : stack) {
            if (e.kind == Push::Group) a *= e.alpha;
        }
        return a;
    }

    // Fills (or strokes) a path on the picture, and hides on the cover what the paint hides.
    template <class Path>
    void paint(const Path& path, const Color& c, double lineWidth = 0) {
        path(cr);
        source(c);
        if (lineWidth > 0) {
            cairo_set_line_width(cr, lineWidth);
            cairo_stroke(cr);
        } else {
            double x0, y0, x1, y1;
            cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
            noteCover(Rect(x0, y0, x1 - x0, y1 - y0), c.a);
            cairo_fill(cr);
        }
        hide(path, c.a, lineWidth);
    }
    // The clip, as a rectangle of the current user space (empty when nothing shows).
    Rect clipExtents() const {
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        return Rect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    }
    // Notes a paint over `r` (user space) that hides what lies under it: the part within the clip.
    void noteCover(const Rect& r, double alpha) {
        ++paints;
        const double a = alpha * opacity();
        if (a < kHiding) return;
        Rect box = pixelBox(r).intersection(pixelBox(clipExtents()));
        if (box.isEmpty()) return;
        Cover cover{box, paints, false, {}, scrolls};
        if (background && a >= kOpaque) {
            cover.opaque = true;
            cover.owner = background->typeName();
            if (!background->accessibilityIdentifier.empty()) cover.owner += " " + background->accessibilityIdentifier;
        }
        covers.push_back(std::move(cover));
    }
    // Notes a line of text that shows, and what it leaves out of a figure.
    void noteLine(const std::string& text, const Rect& ink, std::string cut) {
        shownLines.push_back({text, ink, ++paints, std::move(cut), innermostList(&List::across),
                              innermostList(&List::down)});
    }
    // The innermost scrolling view open now that scrolls that way, 0 for none.
    size_t innermostList(bool List::*way) const {
        for (auto it = scrolls.rbegin(); it != scrolls.rend(); ++it) {
            if (lists[*it - 1].*way) return *it;
        }
        return 0;
    }
    // Whether a list that carries the line, and not the cover, can scroll the line out from under
    // the cover (a bar over the list: a scroll position).
    bool movesFromUnder(const ShownLine& line, const Cover& cover) const;
    // The texts drawn in part and the texts cut by a view over them (Bitmap::cutAmounts and
    // coveredTexts), leaving out each text wholly under what was drawn after it.
    void checkLines(Bitmap& out) const;
    template <class Path>
    void hide(const Path& path, double alpha, double lineWidth = 0) {
        path(coverCr);
        cairo_set_operator(coverCr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(coverCr, 0, 0, 0, std::clamp(alpha * opacity(), 0.0, 1.0));
        if (lineWidth > 0) {
            cairo_set_line_width(coverCr, lineWidth);
            cairo_set_line_cap(coverCr, cairo_get_line_cap(cr));
            cairo_stroke(coverCr);
        } else {
            cairo_fill(coverCr);
        }
    }

    // The box around a rectangle's corners, each taken through `convert`.
    Rect boxThrough(const Rect& r, void (*convert)(cairo_t*, double*, double*)) const {
        double xs[4] = {r.minX(), r.maxX(), r.minX(), r.maxX()};
        double ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
        double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
        for (int i = 0; i < 4; ++i) {
            double x = xs[i], y = ys[i];
            convert(cr, &x, &y);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // A rectangle of the current user space, in pixels.
    Rect pixelBox(const Rect& r) const { return boxThrough(r, cairo_user_to_device); }
    // A box of pixels in the current user space.
    Rect userBox(const Rect& r) const { return boxThrough(r, cairo_device_to_user); }
    // The mean and the least of the cover over a box of pixels (0 outside the picture).
    std::pair<double, double> coverIn(const Rect& box) const {
        cairo_surface_flush(cover);
        int w = cairo_image_surface_get_width(cover), h = cairo_image_surface_get_height(cover);
        int x0 = std::max(0, int(std::floor(box.minX()))), y0 = std::max(0, int(std::floor(box.minY())));
        int x1 = std::min(w, int(std::ceil(box.maxX()))), y1 = std::min(h, int(std::ceil(box.maxY())));
        if (x0 >= x1 || y0 >= y1) return {0, 0};
        const unsigned char* data = cairo_image_surface_get_data(cover);
        int stride = cairo_image_surface_get_stride(cover);
        double sum = 0;
        int least = 255;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int v = data[size_t(y) * size_t(stride) + size_t(x)];
                sum += v;
                least = std::min(least, v);
            }
        }
        return {sum / 255.0 / double((x1 - x0) * (y1 - y0)), least / 255.0};
    }
    // The last stand-in drawn that holds this point of the picture.
    Placeholder* placeholderAt(Point p) {
        for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
            if (it->box.contains(p)) return &*it;
        }
        return nullptr;
    }

    cairo_surface_t* surfaceFor(const Image& image) {
        if (auto it = images.find(&image); it != images.end()) return it->second;
        int w = image.pixelWidth(), h = image.pixelHeight();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        const auto& px = image.pixels();
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
                uint32_t a = p[3];
                auto pm = [a](uint32_t v) { return (v * a + 127) / 255; };
                row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
            }
        }
        cairo_surface_mark_dirty(s);
        images[&image] = s;
        return s;
    }

    // A neutral box with a thin edge, for an image that has no pixels; what it shows, or its name,
    // is written at the end (writeNames) where the box still shows.
    void placeholder(const Rect& r, const Image& image);
    // Gives a stand-in another tone where it still shows, with its edge.
    void retone(Placeholder& p, const Color& tone);
    // Keeps a line of text readable over a stand-in: the stand-in takes a tone that suits the
    // line's own colour, or, when another text already settled its tone, the line gets a backing
    // of its own; a part of it in a colour of its own (an ink) that would not read there gets a
    // backing too.
    struct Ink {
        Rect box;
        Color colour;
    };
    void keepReadable(const Rect& line, const Color& colour, const std::vector<Ink>& inks);
    void writeNames();
    PangoLayout* lineLayout(const std::string& text, double size, double width) const;
    void writeOnStandIn(cairo_t* c, PangoLayout* pl, Point at, const Rect& spot, const Color& ink);
    // Pixels, colour or placeholder box.
    void paintImage(const Image& image, const Rect& rect, ContentMode mode);
    void drawLine(const TextLine& line, const AttributedString& text, const TextStyle& style, const Rect& rect,
                  double top, bool last);
};

CairoDrawContext::CairoDrawContext(int width, int height, double scale, const Color& background)
    : impl_(std::make_unique<Impl>()) {
    width = std::max(1, width), height = std::max(1, height);
    impl_->scale = scale;
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    impl_->cr = cairo_create(impl_->surface);
    impl_->cover = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    impl_->coverCr = cairo_create(impl_->cover);
    cairo_t* cr = impl_->cr;
    if (background.a > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        impl_->source(background);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_scale(cr, scale, scale);
    cairo_scale(impl_->coverCr, scale, scale);

    impl_->pango = pango_font_map_create_context(fontMap());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(impl_->pango, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(impl_->pango, FALSE);
    pango_cairo_update_context(cr, impl_->pango);
}

CairoDrawContext::~CairoDrawContext() = default;

void CairoDrawContext::fillRect(const Rect& r, const Color& c) {
    if (c.a <= 0 || r.isEmpty()) return;
    impl_->paint([&](cairo_t* cr) { cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height()); }, c);
}

void CairoDrawContext::fillBackground(const View& view, const Rect& r, double radius, const Color& c) {
    impl_->background = &view;
    if (radius > 0) fillRoundedRect(r, radius, c);
    else fillRect(r, c);
    impl_->background = nullptr;
}

void CairoDrawContext::strokeRect(const Rect& r, const Color& c, double lineWidth) {
    strokeRoundedRect(r, 0, c, lineWidth);
}

void CairoDrawContext::fillRoundedRect(const Rect& r, double radius, const Color& c) {
    if (c.a <= 0 || r.isEmpty()) return;
    impl_->paint([&](cairo_t* cr) { roundedRectPath(cr, r, radius); }, c);
}

void CairoDrawContext::strokeRoundedRect(const Rect& r, double radius, const Color& c, double lineWidth) {
    if (c.a <= 0 || lineWidth <= 0 || r.width() < 0 || r.height() < 0) return;
    impl_->paint([&](cairo_t* cr) { roundedRectPath(cr, r, radius); }, c, lineWidth);
}

void CairoDrawContext::fillEllipse(const Rect& r, const Color& c) {
    if (c.a <= 0 || r.isEmpty()) return;
    impl_->paint([&](cairo_t* cr) { ellipsePath(cr, r); }, c);
}

void CairoDrawContext::strokeEllipse(const Rect& r, const Color& c, double lineWidth) {
    if (c.a <= 0 || r.isEmpty() || lineWidth <= 0) return;
    impl_->paint([&](cairo_t* cr) { ellipsePath(cr, r); }, c, lineWidth);
}

void CairoDrawContext::drawLine(Point a, Point b, const Color& c, double lineWidth) {
    if (c.a <= 0 || lineWidth <= 0) return;
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
    impl_->paint(
        [&](cairo_t* cr) {
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        },
        c, lineWidth);
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_cap(impl_->coverCr, CAIRO_LINE_CAP_BUTT);
}

void CairoDrawContext::fillPolygon(const std::vector<Point>& points, const Color& c) {
    if (c.a <= 0 || points.size() < 3) return;
    cairo_move_to(impl_->cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(impl_->cr, points[i].x, points[i].y);
    cairo_close_path(impl_->cr);
    impl_->source(c);
    cairo_fill(impl_->cr);
}

void CairoDrawContext::drawText(const AttributedString& text, const Rect& rect, const TextStyle& style) {
    if (text.empty() || rect.width() <= 0) return;
    const TextMetrics& metrics = TextMetrics::current();
    TextLayout layout = metrics.layout(text, style.font, rect.width(), style.numberOfLines, style.lineBreakMode);
    // No partial line shows: keep the lines that fit the height (at least one).
    if (layout.lines.size() > 1 && layout.size.height > rect.height() + 0.5) {
        int fit = 0;
        for (const auto& line : layout.lines) {
            if (line.y + line.height > rect.height() + 0.5) break;
            ++fit;
        }
        fit = std::max(fit, 1);
        if (size_t(fit) < layout.lines.size()) {
            layout = metrics.layout(text, style.font, rect.width(), fit, style.lineBreakMode);
        }
    }
    double top = rect.y();
    if (style.verticalAlignment == TextVerticalAlignment::Center) top += (rect.height() - layout.size.height) / 2;
    pango_cairo_update_context(impl_->cr, impl_->pango);
    for (size_t n = 0; n < layout.lines.size(); ++n) {
        impl_->drawLine(layout.lines[n], text, style, rect, top, n + 1 == layout.lines.size());
    }
}

void CairoDrawContext::Impl::drawLine(const TextLine& line, const AttributedString& text, const TextStyle& style,
                                      const Rect& rect, double top, bool last) {
    if (line.text.empty()) return;
    AttributedString shown = text.substring(line.range);
    std::string chars = shown.string();
    PangoAttrList* attrs = pango_attr_list_new();
    auto offsets = byteOffsetsOfUnits(chars);
    const auto runs = shown.runs();
    for (const auto& run : runs) {
        size_t b = offsets[std::min(run.range.location, offsets.size() - 1)];
        size_t e = offsets[std::min(run.range.location + run.range.length, offsets.size() - 1)];
        addAttributes(attrs, run.attributes, b, e);
    }
    TextAttributes first = text.attributesAt(line.range.location);
    bool cut = line.text != chars;
    // Where what the line drops begins in the whole text (UTF-16), when it ends in "…".
    std::optional<size_t> dropped;
    if (cut && line.text.ends_with(kEllipsis)) dropped = line.range.location + line.range.length;
    if (cut) {
        // Cut with an ellipsis: the ellipsis takes the look of the character before it.
        TextAttributes tail = shown.empty() ? first : shown.attributesAt(shown.length() - 1);
        tail.attachment.reset();
        if (line.text == chars + kEllipsis) {
            addAttributes(attrs, tail, chars.size(), line.text.size());
        } else {
            pango_attr_list_unref(attrs);
            attrs = pango_attr_list_new();
            addAttributes(attrs, tail, 0, line.text.size());
        }
        chars = line.text;
    }

    PangoLayout* pl = pango_layout_new(pango);
    PangoFontDescription* desc = fontDescription(style.font);
    pango_layout_set_font_description(pl, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(pl, chars.c_str(), int(chars.size()));
    pango_layout_set_attributes(pl, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_single_paragraph_mode(pl, TRUE);

    PangoRectangle logical;
    pango_layout_get_extents(pl, nullptr, &logical);
    double width = double(logical.width) / PANGO_SCALE;
    double height = double(logical.height) / PANGO_SCALE;
    double squeeze = 1;
    bool clip = false;
    if (width > rect.width() + 0.01) {
        squeeze = rect.width() / width;
        if (squeeze < kMinimumSqueeze) {
            squeeze = 1;
            if (isTruncating(style.lineBreakMode)) {
                const double shown = rect.width() - ellipsisWidth(pl);
                pango_layout_set_width(pl, int(rect.width() * PANGO_SCALE));
                pango_layout_set_ellipsize(pl, PANGO_ELLIPSIZE_END);
                pango_layout_get_extents(pl, nullptr, &logical);
                width = std::min(rect.width(), double(logical.width) / PANGO_SCALE);
                // The glyphs are wider than measured: the "…" comes earlier than the line's own.
                if (pango_layout_is_ellipsized(pl)) {
                    const size_t kept = unitsThatFit(pl, chars, shown);
                    dropped = std::min(dropped.value_or(SIZE_MAX), line.range.location + kept);
                }
            } else {
                clip = true;
                width = rect.width();
            }
        } else {
            width = rect.width();
        }
    }

    TextAlignment align = style.alignment;
    if (first.paragraphStyle && first.paragraphStyle->alignment != TextAlignment::Natural) {
        align = first.paragraphStyle->alignment;
    }
    double x = rect.x();
    if (align == TextAlignment::Center) x += (rect.width() - width) / 2;
    else if (align == TextAlignment::Right) x += rect.width() - width;
    double y = top + line.y + (line.height - height) / 2;

    // The runs drawn in a colour of their own, each with its box.
    std::vector<Ink> inks;
    for (const auto& run : runs) {
        const auto& colour = run.attributes.foregroundColor;
        if (!colour || *colour == style.color || cut) continue;
        const size_t b = offsets[std::min(run.range.location, offsets.size() - 1)];
        const size_t e = offsets[std::min(run.range.location + run.range.length, offsets.size() - 1)];
        PangoRectangle from, to;
        pango_layout_index_to_pos(pl, int(b), &from);
        pango_layout_index_to_pos(pl, int(e), &to);
        auto at = [&](int pangoX) { return x + double(pangoX - logical.x) / PANGO_SCALE * squeeze; };
        const double x0 = at(from.x), x1 = e >= chars.size() ? x + width : at(to.x);
        if (x1 > x0) inks.push_back({Rect(x0, y, x1 - x0, height), *colour});
    }
    Rect lineBox(x, y, width, height);
    keepReadable(lineBox, style.color, inks);
    // What of the line shows: within the clip, and within the label when the line is clipped to it.
    // It is noted once its pictures are drawn too: they are part of it, and hide nothing of it.
    std::optional<std::pair<Rect, std::string>> noted;
    Rect view = clipExtents();
    Rect within = userBox(withinLists);
    if (clip) {
        view = view.intersection(Rect(rect.x(), view.y(), rect.width(), view.height()));
        within = within.intersection(Rect(rect.x(), within.y(), rect.width(), within.height()));
    }
    // The glyphs as drawn.
    PangoRectangle inked;
    pango_layout_get_extents(pl, &inked, nullptr);
    Rect glyphs(x + double(inked.x - logical.x) / PANGO_SCALE * squeeze, y + double(inked.y) / PANGO_SCALE,
                double(inked.width) / PANGO_SCALE * squeeze, double(inked.height) / PANGO_SCALE);
    if (glyphs.isEmpty()) glyphs = lineBox;
    if (const Rect seen = glyphs.intersection(view); !seen.isEmpty()) {
        // The sides a character may not reach past: on an axis a list the line scrolls in scrolls
        // on, those of the clips within that list and the ends of what it can be scrolled to show (a
        // character past what shows of the list alone, short of those, is at a scroll position); on
        // any other, those of what shows.
        const double t = kSideTolerance;
        const double minX = listAcross ? within.minX() : view.minX();
        const double maxX = listAcross ? within.maxX() : view.maxX();
        const double minY = listDown ? within.minY() : view.minY();
        const double maxY = listDown ? within.maxY() : view.maxY();
        // Past the top or the bottom, every character of the line is cut.
        const bool wholeHeight = glyphs.minY() >= minY - t && glyphs.maxY() <= maxY + t;
        // The characters kept whole between the sides, up to the "…" (UTF-16, in the line).
        const size_t shownUnits = dropped ? *dropped - line.range.location : line.range.length;
        size_t keptBegin = 0, keptEnd = shownUnits, unitAt = 0;
        bool seenWhole = false;
        for (const auto& cp : codePoints(chars)) {
            if (unitAt >= shownUnits) break;
            PangoRectangle pos;
            pango_layout_index_to_pos(pl, int(cp.offset), &pos);
            auto at = [&](int pangoX) { return x + double(pangoX - logical.x) / PANGO_SCALE * squeeze; };
            const double left = at(std::min(pos.x, pos.x + pos.width)), right = at(std::max(pos.x, pos.x + pos.width));
            const bool whole = wholeHeight && left >= minX - t && right <= maxX + t;
            if (!seenWhole && whole) keptBegin = unitAt, seenWhole = true;
            if (seenWhole && !whole) {
                keptEnd = unitAt;
                break;
            }
            unitAt += cp.value > 0xFFFF ? 2 : 1;
        }
        if (!seenWhole) keptBegin = keptEnd = 0;
        // Left out: what lies before the kept part, and what follows it up to the line's end or, on
        // the last line drawn, the text's end.
        const std::string whole = text.string();
        const size_t from = line.range.location;
        const size_t restEnd = last ? SIZE_MAX : from + line.range.length;
        std::string cutEntry;
        if (cutsAFigure(whole, from, from + keptBegin) || cutsAFigure(whole, from + keptEnd, restEnd)) {
            std::string shownText = substring(whole, from + keptBegin, keptEnd - keptBegin);
            if (dropped && keptEnd == shownUnits) {
                while (!shownText.empty() && shownText.back() == ' ') shownText.pop_back();
                shownText += kEllipsis;
            }
            cutEntry = "\"" + whole + "\" drawn as \"" + shownText + "\"";
        }
        noted = std::pair{pixelBox(seen), std::move(cutEntry)};
    }
    // Nothing of a stand-in's own (its name) goes where a text is.
    hide([&](cairo_t* c) { cairo_rectangle(c, lineBox.x() - 1, lineBox.y(), lineBox.width() + 2, lineBox.height()); },
         1);

    cairo_save(cr);
    if (clip) {
        cairo_rectangle(cr, rect.x(), y - height, rect.width(), 3 * height);
        cairo_clip(cr);
    }
    cairo_translate(cr, x, y);
    if (squeeze < 1) cairo_scale(cr, squeeze, 1);
    cairo_translate(cr, -double(logical.x) / PANGO_SCALE, 0);
    source(style.color);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, pl);

    // Inline images sit in the boxes the shape attributes kept for them.
    for (const auto& run : runs) {
        const auto& attachment = run.attributes.attachment;
        if (!attachment || !attachment->image || run.range.location >= offsets.size() - 1) continue;
        if (cut && offsets[run.range.location] >= chars.size()) continue;
        PangoRectangle pos;
        pango_layout_index_to_pos(pl, int(offsets[run.range.location]), &pos);
        double baseline = double(pango_layout_get_baseline(pl)) / PANGO_SCALE;
        const Rect& b = attachment->bounds;
        Rect box(double(pos.x) / PANGO_SCALE, baseline - b.y() - b.height(), b.width(), b.height());
        paintImage(*attachment->image, box, ContentMode::ScaleToFill);
    }
    cairo_restore(cr);
    g_object_unref(pl);
    if (noted) noteLine(text.string(), noted->first, std::move(noted->second));
}

namespace {

// Whether the boxes together cover `box` whole: every cell of the grid their edges draw over it lies
// in one of them.
bool coveredWhole(const Rect& box, const std::vector<Rect>& boxes) {
    std::vector<double> xs{box.minX(), box.maxX()}, ys{box.minY(), box.maxY()};
    for (const auto& b : boxes) {
        for (double v : {b.minX(), b.maxX()}) {
            if (v > box.minX() && v < box.maxX()) xs.push_back(v);
        }
        for (double v : {b.minY(), b.maxY()}) {
            if (v > box.minY() && v < box.maxY()) ys.push_back(v);
        }
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i + 1] - xs[i] < 1e-6 || ys[j + 1] - ys[j] < 1e-6) continue;
            const Point middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            if (std::none_of(boxes.begin(), boxes.end(), [&](const Rect& b) { return b.contains(middle); })) {
                return false;
            }
        }
    }
    return true;
}

void addOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

// One axis of a box: where it starts and where it ends.
struct Span {
    double from, to;
};
Span acrossOf(const Rect& r) { return {r.minX(), r.maxX()}; }
Span downOf(const Rect& r) { return {r.minY(), r.maxY()}; }

}  // namespace

// On each axis, the line lies in the innermost list that scrolls that way (if any). A cover is at a
// scroll position when, on one axis, that list does not carry the cover, a side of the cover lies
// over the line's glyphs, and the list can move the line out from under the cover: one over the
// line's top or left part needs the line moved down or right by as much as it hides there, which the
// list can while its bounds as scrolled lie that far past the start of what it can be scrolled to
// show; one over its bottom or right part, moved up or left, while they end that far short of its end.
bool CairoDrawContext::Impl::movesFromUnder(const ShownLine& line, const Cover& cover) const {
    const double t = kSideTolerance * scale;
    const auto oneWay = [&](size_t list, Span (*axis)(const Rect&)) {
        if (!list || std::find(cover.scrolls.begin(), cover.scrolls.end(), list) != cover.scrolls.end()) return false;
        const Span ink = axis(line.ink), over = axis(cover.box);
        const Span bounds = axis(lists[list - 1].bounds), reach = axis(lists[list - 1].reach);
        if (over.to < ink.to && bounds.from - reach.from >= over.to - ink.from - t) return true;
        return over.from > ink.from && reach.to - bounds.to >= ink.to - over.from - t;
    };
    return oneWay(line.across, acrossOf) || oneWay(line.down, downOf);
}

void CairoDrawContext::Impl::checkLines(Bitmap& out) const {
    for (const auto& line : shownLines) {
        std::vector<Rect> over;
        for (const auto& c : covers) {
            if (c.order > line.order && c.box.intersects(line.ink)) over.push_back(c.box);
        }
        if (!line.ink.isEmpty() && coveredWhole(line.ink, over)) continue;  // not seen
        if (!line.cut.empty()) addOnce(out.cutAmounts, line.cut);
        for (const auto& c : covers) {
            if (c.order < line.order || !c.opaque || std::min(c.box.width(), c.box.height()) <= kLine * scale) continue;
            // A view over a list the text scrolls in (a bar), which the list can scroll the text out
            // from under, shows where the list's rows go on, as the list's own edge does.
            if (movesFromUnder(line, c)) continue;
            const Rect part = c.box.intersection(line.ink);
            if (part.width() <= kSideTolerance * scale || part.height() <= kSideTolerance * scale) continue;
            char where[96];
            std::snprintf(where, sizeof where, " at %g,%g %gx%g", std::round(c.box.x() / scale * 10) / 10,
                          std::round(c.box.y() / scale * 10) / 10, std::round(c.box.width() / scale * 10) / 10,
                          std::round(c.box.height() / scale * 10) / 10);
            addOnce(out.coveredTexts, "\"" + line.text + "\" under " + c.owner + where);
            break;
        }
    }
}

void CairoDrawContext::Impl::placeholder(const Rect& r, const Image& image) {
    Rect box = pixelBox(r);
    double radius = std::min(4.0, std::min(r.width(), r.height()) / 4);
    // Over another stand-in, a tone that stands apart from it.
    Color tone = kLightTone;
    if (coverIn(box).first >= 0.5) {
        if (auto* below = placeholderAt({box.midX(), box.midY()}); below && below->tone.luminance() >= 0.4) {
            tone = contrastRatio(below->tone, kLightTone) >= contrastRatio(below->tone, kLightToneAlt) ? kLightTone
                                                                                                     : kLightToneAlt;
        }
    }
    auto shape = [&](cairo_t* c) { roundedRectPath(c, r.insetBy(0.25, 0.25), radius); };
    shape(cr);
    source(tone);
    cairo_fill_preserve(cr);
    source(mix(tone, Color::black(), 0.14));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    shape(coverCr);
    cairo_set_operator(coverCr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(coverCr, 0, 0, 0, 1);
    cairo_fill(coverCr);
    // What of it shows: the box within the clip.
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    Rect clip = pixelBox(Rect(cx0, cy0, cx1 - cx0, cy1 - cy0));
    Placeholder p;
    p.box = box.intersection(clip);
    p.radius = radius * box.width() / std::max(r.width(), 1e-9);
    p.tone = tone;
    p.name = image.name();
    p.shows = image.shows();
    p.plain = image.plain();
    if (!p.box.isEmpty()) placeholders.push_back(std::move(p));
}

void CairoDrawContext::Impl::retone(Placeholder& p, const Color& tone) {
    p.tone = tone;
    size_t index = size_t(&p - placeholders.data());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    roundedRectPath(cr, p.box, p.radius);
    cairo_clip(cr);
    // Not the stand-ins laid over it since.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (size_t i = index + 1; i < placeholders.size(); ++i) {
        const Placeholder& later = placeholders[i];
        if (!later.box.intersects(p.box)) continue;
        cairo_rectangle(cr, p.box.x() - 1, p.box.y() - 1, p.box.width() + 2, p.box.height() + 2);
        roundedRectPath(cr, later.box, later.radius);
        cairo_clip(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_push_group(cr);
    roundedRectPath(cr, p.box.insetBy(0.5, 0.5), p.radius);
    source(tone);
    cairo_fill_preserve(cr);
    source(mix(tone, tone.luminance() < 0.18 ? Color::white() : Color::black(), 0.14));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, cover, 0, 0);
    cairo_restore(cr);
}

void CairoDrawContext::Impl::keepReadable(const Rect& line, const Color& colour, const std::vector<Ink>& inks) {
    Rect box = pixelBox(line);
    if (box.isEmpty()) return;
    // A line clipped away (scrolled out of its list) shows nothing: it leaves the stand-ins as they are.
    if (!cairo_in_clip(cr, line.midX(), line.midY())) return;
    // Over a stand-in: most of the line's box, or its middle (a digit on an icon's corner).
    const Rect middle(box.midX() - 1, box.midY() - 1, 2, 2);
    if (coverIn(box).first < 0.5 && coverIn(middle).first < 0.5) return;
    Placeholder* below = placeholderAt({box.midX(), box.midY()});
    if (!below) return;
    // A rounded backing behind part of the line, in a tone that suits `c` and stands apart from `behind`.
    auto backing = [&](const Rect& part, const Color& c, const Color& behind) {
        double pad = std::min(4.0, part.height() / 4);
        Rect area = part.insetBy(-pad, 0);
        Color tone = readableTone({c}, {behind});
        paint([&](cairo_t* cr) { roundedRectPath(cr, area, std::min(3.0, area.height() / 4)); }, tone);
        if (std::find(backedStandIns.begin(), backedStandIns.end(), below->name) == backedStandIns.end()) {
            backedStandIns.push_back(below->name);
        }
        return tone;
    };
    // A light line (a white title) decides the stand-in's tone, if no text settled it yet;
    // otherwise a line that does not read on it (one in a middle tone, as a red or a blue that reads
    // on no light tone) gets a backing of its own and leaves the tone to the other texts.
    Color behind = below->tone;
    const bool middleTone = colour.luminance() > kDarkText && colour.luminance() <= kLightText;
    if (leastContrast({colour}, below->tone) < kRequiredContrast) {
        if (!below->settled && !middleTone) {
            std::vector<Color> neighbours;
            for (const auto& other : placeholders) {
                if (&other != below && other.box.intersects(below->box)) neighbours.push_back(other.tone);
            }
            retone(*below, readableTone({colour}, neighbours));
            behind = below->tone;
        } else {
            behind = backing(line, colour, below->tone);
        }
    }
    if (!middleTone || leastContrast({colour}, below->tone) >= kRequiredContrast) below->settled = true;
    // A part in a colour of its own that does not read there gets a backing of its own.
    for (const auto& ink : inks) {
        if (leastContrast({ink.colour}, behind) < kRequiredContrast) backing(ink.box, ink.colour, behind);
    }
}

void CairoDrawContext::Impl::paintImage(const Image& image, const Rect& rect, ContentMode mode) {
    if (rect.isEmpty()) return;
    Size size = image.size();
    if (size.width <= 0 || size.height <= 0) size = rect.size;
    Rect target = placeImage(mode, size, rect);
    cairo_save(cr);
    cairo_save(coverCr);
    for (cairo_t* c : {cr, coverCr}) {
        cairo_rectangle(c, rect.x(), rect.y(), rect.width(), rect.height());
        cairo_clip(c);
    }
    auto targetPath = [&](cairo_t* c) { cairo_rectangle(c, target.x(), target.y(), target.width(), target.height()); };
    if (!image.pixels().empty() && image.pixelWidth() > 0 && image.pixelHeight() > 0 &&
        image.pixels().size() >= size_t(image.pixelWidth()) * size_t(image.pixelHeight()) * 4) {
        cairo_surface_t* s = surfaceFor(image);
        cairo_save(cr);
        cairo_translate(cr, target.x(), target.y());
        cairo_scale(cr, target.width() / image.pixelWidth(), target.height() / image.pixelHeight());
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, image.pixelWidth(), image.pixelHeight());
        cairo_fill(cr);
        cairo_restore(cr);
        noteCover(target, 1);
        hide(targetPath, 1);
    } else if (image.isColor()) {
        paint(targetPath, image.color());
    } else if (image.tone()) {
        // A background the screen writes on: its shape in the tone the catalogue gives it, with an
        // edge a little darker, and nothing over its texts.
        const Color tone = *image.tone();
        const double radius = std::min(4.0, std::min(target.width(), target.height()) / 4);
        auto shape = [&](cairo_t* c) { roundedRectPath(c, target.insetBy(0.25, 0.25), radius); };
        paint(shape, tone);
        paint(shape, mix(tone, Color::black(), 0.14), 0.5);
    } else {
        noteCover(target, 1);
        placeholder(target, image);
    }
    cairo_restore(coverCr);
    cairo_restore(cr);
}

void CairoDrawContext::drawImage(const Image& image, const Rect& rect, ContentMode mode) {
    impl_->paintImage(image, rect, mode);
}

// A one-line layout of `text` in the drawing font at `size` pixels.
PangoLayout* CairoDrawContext::Impl::lineLayout(const std::string& text, double size, double width) const {
    PangoLayout* pl = pango_layout_new(pango);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, CairoDrawContext::kFontFamily);
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    pango_layout_set_font_description(pl, d);
    pango_font_description_free(d);
    pango_layout_set_text(pl, text.c_str(), int(text.size()));
    pango_layout_set_single_paragraph_mode(pl, TRUE);
    if (width > 0) {
        pango_layout_set_width(pl, int(width * PANGO_SCALE));
        pango_layout_set_ellipsize(pl, PANGO_ELLIPSIZE_END);
    }
    return pl;
}

// Paints a layout at `at` in `ink`, only where the stand-ins still show (faded where something
// translucent lies over them), and keeps any other name out of `spot`.
void CairoDrawContext::Impl::writeOnStandIn(cairo_t* c, PangoLayout* pl, Point at, const Rect& spot, const Color& ink) {
    PangoRectangle logical;
    pango_layout_get_extents(pl, nullptr, &logical);
    cairo_save(c);
    cairo_rectangle(c, spot.x(), spot.y(), spot.width(), spot.height());
    cairo_clip(c);
    cairo_push_group(c);
    cairo_set_source_rgb(c, ink.r, ink.g, ink.b);
    cairo_move_to(c, at.x - double(logical.x) / PANGO_SCALE, at.y);
    pango_cairo_show_layout(c, pl);
    cairo_pop_group_to_source(c);
    cairo_mask_surface(c, cover, 0, 0);
    cairo_restore(c);
    cairo_save(coverCr);
    cairo_identity_matrix(coverCr);
    cairo_reset_clip(coverCr);
    cairo_rectangle(coverCr, spot.x(), spot.y(), spot.width(), spot.height());
    cairo_set_operator(coverCr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(coverCr);
    cairo_restore(coverCr);
}

// Each stand-in that carries words or a symbol shows them in its middle (where a text lies there,
// on the nearest free line above or below it), as large as they fit, in a tone that reads on it; a plain one shows its shape and tone alone; one whose catalogue
// entry says neither shows its name, small and muted, where a whole line of it fits on what still
// shows of the stand-in (a corner first), away from texts and from what lies over it, and is
// listed in the picture's namedStandIns.
void CairoDrawContext::Impl::writeNames() {
    if (namesWritten) return;
    namesWritten = true;
    cairo_t* c = cairo_create(surface);
    pango_cairo_update_context(c, pango);
    for (size_t i = 0; i < placeholders.size(); ++i) {
        const Placeholder& p = placeholders[i];
        const bool dark = p.tone.luminance() < 0.18;
        // Whether a stand-in laid over this one since takes part of `spot`.
        auto laidOver = [&](const Rect& spot) {
            for (size_t j = i + 1; j < placeholders.size(); ++j) {
                if (placeholders[j].box.intersects(spot)) return true;
            }
            return false;
        };
        if (!p.shows.empty()) {
            const double pad = std::min(2 * scale, p.box.height() / 8);
            double size = std::max(1.0, std::min(p.box.height() - 2 * pad, 17 * scale) * 0.8);
            PangoLayout* pl = lineLayout(p.shows, size, 0);
            PangoRectangle logical;
            pango_layout_get_extents(pl, nullptr, &logical);
            double w = double(logical.width) / PANGO_SCALE;
            if (w > p.box.width() - 2 * pad && w > 0) {
                size *= (p.box.width() - 2 * pad) / w;
                g_object_unref(pl);
                pl = lineLayout(p.shows, std::max(1.0, size), 0);
                pango_layout_get_extents(pl, nullptr, &logical);
                w = double(logical.width) / PANGO_SCALE;
            }
            const double h = double(logical.height) / PANGO_SCALE;
            // The middle, or where a text lies there, the nearest line above or below it that is free.
            const double middle = p.box.midY() - h / 2;
            std::vector<double> lines{middle};
            for (double d = h / 2; middle - d >= p.box.minY() + pad || middle + d + h <= p.box.maxY() - pad; d += h / 2) {
                if (middle - d >= p.box.minY() + pad) lines.push_back(middle - d);
                if (middle + d + h <= p.box.maxY() - pad) lines.push_back(middle + d);
            }
            std::optional<double> free;
            for (double y : lines) {
                const Rect spot(p.box.midX() - w / 2 - 1, y, w + 2, h);
                if (!laidOver(spot) && coverIn(spot).second >= 0.35) {
                    free = y;
                    break;
                }
            }
            const Point at{p.box.midX() - w / 2, free.value_or(middle)};
            const Rect spot(at.x - 1, at.y, w + 2, h);
            if (!laidOver(spot)) writeOnStandIn(c, pl, at, spot, dark ? Color::white() : Color::rgb255(40, 44, 52));
            g_object_unref(pl);
            continue;
        }
        if (p.plain || p.name.empty()) continue;
        if (std::find(namedStandIns.begin(), namedStandIns.end(), p.name) == namedStandIns.end()) {
            namedStandIns.push_back(p.name);
        }
        double size = std::clamp(p.box.height() / 4, 7 * scale, 9 * scale);
        double pad = 3 * scale;
        if (p.box.width() < 3 * size + 2 * pad || p.box.height() < size * 1.3 + pad) continue;
        PangoLayout* pl = lineLayout(p.name, size, p.box.width() - 2 * pad);
        PangoRectangle logical;
        pango_layout_get_extents(pl, nullptr, &logical);
        double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
        // Corners first, then down the sides and the middle.
        std::vector<Point> spots{{p.box.minX() + pad, p.box.minY() + pad},
                                 {p.box.minX() + pad, p.box.maxY() - pad - h},
                                 {p.box.maxX() - pad - w, p.box.minY() + pad},
                                 {p.box.maxX() - pad - w, p.box.maxY() - pad - h}};
        for (double y = p.box.minY() + pad + h * 1.5; y + h < p.box.maxY() - pad; y += h * 1.5) {
            for (double x : {p.box.minX() + pad, p.box.maxX() - pad - w, p.box.midX() - w / 2}) spots.push_back({x, y});
        }
        for (const Point& at : spots) {
            Rect spot(at.x - 1, at.y, w + 2, h);
            if (laidOver(spot) || coverIn(spot).second < 0.35) continue;
            writeOnStandIn(c, pl, at, spot, mix(p.tone, dark ? Color::white() : Color::black(), 0.38));
            break;
        }
        g_object_unref(pl);
    }
    cairo_destroy(c);
}

void CairoDrawContext::pushClip(const Rect& rect, double cornerRadius) {
    impl_->push(Impl::Push::State);
    impl_->withinLists = impl_->withinLists.intersection(impl_->pixelBox(rect));
    for (cairo_t* c : {impl_->cr, impl_->coverCr}) {
        cairo_save(c);
        roundedRectPath(c, rect, cornerRadius);
        cairo_clip(c);
    }
}

void CairoDrawContext::pushScrollingClip(const Rect& rect, double cornerRadius, bool across, bool down,
                                         const Rect& reach) {
    impl_->push(Impl::Push::Scrolling);
    const Rect bounds = impl_->pixelBox(rect), reachable = impl_->pixelBox(reach);
    impl_->lists.push_back({bounds, reachable, across, down});
    // On an axis it scrolls on, the list starts the clips within it: what shows of it (within every
    // clip around it) goes on as far as it can be scrolled to show; on the other it clips as any view.
    const Rect shows = impl_->pixelBox(impl_->clipExtents()).intersection(bounds);
    const Rect open = shows.isEmpty() ? reachable : enclosing(shows, reachable);
    Rect& within = impl_->withinLists;
    within = within.intersection(bounds);
    if (across) within = Rect(open.x(), within.y(), open.width(), within.height());
    if (down) within = Rect(within.x(), open.y(), within.width(), open.height());
    impl_->listAcross = impl_->listAcross || across;
    impl_->listDown = impl_->listDown || down;
    for (cairo_t* c : {impl_->cr, impl_->coverCr}) {
        cairo_save(c);
        roundedRectPath(c, rect, cornerRadius);
        cairo_clip(c);
    }
    impl_->scrolls.push_back(++impl_->scrollViews);
}

void CairoDrawContext::pushInPlace() {
    pushTranslation(0, 0);
    impl_->stack.back().kind = Impl::Push::InPlace;
    impl_->leftScrolls.push_back(impl_->scrolls.empty() ? 0 : impl_->scrolls.back());
    if (!impl_->scrolls.empty()) impl_->scrolls.pop_back();
}

void CairoDrawContext::pushTranslation(double dx, double dy) {
    impl_->push(Impl::Push::State);
    for (cairo_t* c : {impl_->cr, impl_->coverCr}) {
        cairo_save(c);
        cairo_translate(c, dx, dy);
    }
}

void CairoDrawContext::pushTransform(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    impl_->push(Impl::Push::State);
    for (cairo_t* c : {impl_->cr, impl_->coverCr}) {
        cairo_save(c);
        // A degenerate transform (scale 0) shows nothing; cairo refuses it, so draw nothing.
        if (std::abs(t.a * t.d - t.b * t.c) < 1e-12) {
            cairo_rectangle(c, 0, 0, 0, 0);
            cairo_clip(c);
        } else {
            cairo_transform(c, &m);
        }
    }
}

void CairoDrawContext::pushAlpha(double alpha) {
    // The layer is composited at the pop; the cover counts its paints at the layer's alpha.
    cairo_push_group(impl_->cr);
    cairo_save(impl_->coverCr);
    impl_->push(Impl::Push::Group, std::clamp(alpha, 0.0, 1.0));
}

void CairoDrawContext::pop() {
    if (impl_->stack.empty()) return;
    Impl::Entry e = impl_->stack.back();
    impl_->stack.pop_back();
    impl_->withinLists = e.withinLists;
    impl_->listAcross = e.listAcross;
    impl_->listDown = e.listDown;
    if (e.kind == Impl::Push::Scrolling) impl_->scrolls.pop_back();
    if (e.kind == Impl::Push::InPlace) {
        if (impl_->leftScrolls.back()) impl_->scrolls.push_back(impl_->leftScrolls.back());
        impl_->leftScrolls.pop_back();
    }
    if (e.kind == Impl::Push::Group) {
        cairo_pop_group_to_source(impl_->cr);
        cairo_paint_with_alpha(impl_->cr, e.alpha);
    } else {
        cairo_restore(impl_->cr);
    }
    cairo_restore(impl_->coverCr);
}

void CairoDrawContext::hideUnder(const Rect& rect) { impl_->noteCover(rect, 1); }

Bitmap CairoDrawContext::bitmap() const {
    impl_->writeNames();
    cairo_surface_t* s = impl_->surface;
    cairo_surface_flush(s);
    Bitmap out;
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    out.namedStandIns = impl_->namedStandIns;
    out.backedStandIns = impl_->backedStandIns;
    impl_->checkLines(out);
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* o = &out.rgba[size_t(y) * size_t(out.width) * 4];
        for (int x = 0; x < out.width; ++x, o += 4) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            auto un = [a](uint32_t v) { return a == 0 ? 0u : std::min(255u, (v * 255 + a / 2) / a); };
            o[0] = uint8_t(un((p >> 16) & 0xFF));
            o[1] = uint8_t(un((p >> 8) & 0xFF));
            o[2] = uint8_t(un(p & 0xFF));
            o[3] = uint8_t(a);
        }
    }
    return out;
}

}  // namespace pf
