#include "platform/draw/CairoDrawContext.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"

namespace pf {
namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";
// A line whose glyphs are wider than the box is narrowed down to this factor; past it, the
// line is cut with an ellipsis (truncating modes) or clipped.
constexpr double kMinimumSqueeze = 0.8;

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

struct CairoDrawContext::Impl {
    enum class Push { State, Group };
    struct Entry {
        Push kind;
        double alpha;
    };

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* pango = nullptr;
    std::vector<Entry> stack;
    // Decoded images converted for cairo, by image, for the life of this picture.
    std::map<const Image*, cairo_surface_t*> images;

    ~Impl() {
        for (auto& [image, s] : images) cairo_surface_destroy(s);
        if (pango) g_object_unref(pango);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }

    void source(const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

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

    // A light grey rounded box with a thin border, for an image that has no pixels.
    void placeholder(const Rect& r);
    // Pixels, colour or placeholder box; the placeholder's box when that was drawn.
    std::optional<Rect> paintImage(const Image& image, const Rect& rect, ContentMode mode);
    void drawLine(const TextLine& line, const AttributedString& text, const TextStyle& style, const Rect& rect,
                  double top);
};

CairoDrawContext::CairoDrawContext(int width, int height, double scale, const Color& background)
    : impl_(std::make_unique<Impl>()) {
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    impl_->cr = cairo_create(impl_->surface);
    cairo_t* cr = impl_->cr;
    if (background.a > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        impl_->source(background);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_scale(cr, scale, scale);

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
    cairo_rectangle(impl_->cr, r.x(), r.y(), r.width(), r.height());
    impl_->source(c);
    cairo_fill(impl_->cr);
}

void CairoDrawContext::strokeRect(const Rect& r, const Color& c, double lineWidth) {
    strokeRoundedRect(r, 0, c, lineWidth);
}

void CairoDrawContext::fillRoundedRect(const Rect& r, double radius, const Color& c) {
    if (c.a <= 0 || r.isEmpty()) return;
    roundedRectPath(impl_->cr, r, radius);
    impl_->source(c);
    cairo_fill(impl_->cr);
}

void CairoDrawContext::strokeRoundedRect(const Rect& r, double radius, const Color& c, double lineWidth) {
    if (c.a <= 0 || lineWidth <= 0 || r.width() < 0 || r.height() < 0) return;
    roundedRectPath(impl_->cr, r, radius);
    impl_->source(c);
    cairo_set_line_width(impl_->cr, lineWidth);
    cairo_stroke(impl_->cr);
}

void CairoDrawContext::fillEllipse(const Rect& r, const Color& c) {
    if (c.a <= 0 || r.isEmpty()) return;
    ellipsePath(impl_->cr, r);
    impl_->source(c);
    cairo_fill(impl_->cr);
}

void CairoDrawContext::strokeEllipse(const Rect& r, const Color& c, double lineWidth) {
    if (c.a <= 0 || r.isEmpty() || lineWidth <= 0) return;
    ellipsePath(impl_->cr, r);
    impl_->source(c);
    cairo_set_line_width(impl_->cr, lineWidth);
    cairo_stroke(impl_->cr);
}

void CairoDrawContext::drawLine(Point a, Point b, const Color& c, double lineWidth) {
    if (c.a <= 0 || lineWidth <= 0) return;
    cairo_move_to(impl_->cr, a.x, a.y);
    cairo_line_to(impl_->cr, b.x, b.y);
    impl_->source(c);
    cairo_set_line_width(impl_->cr, lineWidth);
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(impl_->cr);
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_BUTT);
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
    for (const auto& line : layout.lines) impl_->drawLine(line, text, style, rect, top);
}

void CairoDrawContext::Impl::drawLine(const TextLine& line, const AttributedString& text, const TextStyle& style,
                                      const Rect& rect, double top) {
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
                pango_layout_set_width(pl, int(rect.width() * PANGO_SCALE));
                pango_layout_set_ellipsize(pl, PANGO_ELLIPSIZE_END);
                pango_layout_get_extents(pl, nullptr, &logical);
                width = std::min(rect.width(), double(logical.width) / PANGO_SCALE);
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
}

void CairoDrawContext::Impl::placeholder(const Rect& r) {
    double radius = std::min(4.0, std::min(r.width(), r.height()) / 4);
    roundedRectPath(cr, r.insetBy(0.25, 0.25), radius);
    source(Color::white(0.92));
    cairo_fill_preserve(cr);
    source(Color::white(0.78));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

std::optional<Rect> CairoDrawContext::Impl::paintImage(const Image& image, const Rect& rect, ContentMode mode) {
    if (rect.isEmpty()) return std::nullopt;
    Size size = image.size();
    if (size.width <= 0 || size.height <= 0) size = rect.size;
    Rect target = placeImage(mode, size, rect);
    cairo_save(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    std::optional<Rect> placeholderShown;
    if (!image.pixels().empty() && image.pixelWidth() > 0 && image.pixelHeight() > 0 &&
        image.pixels().size() >= size_t(image.pixelWidth()) * size_t(image.pixelHeight()) * 4) {
        cairo_surface_t* s = surfaceFor(image);
        cairo_translate(cr, target.x(), target.y());
        cairo_scale(cr, target.width() / image.pixelWidth(), target.height() / image.pixelHeight());
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, image.pixelWidth(), image.pixelHeight());
        cairo_fill(cr);
    } else if (image.isColor()) {
        cairo_rectangle(cr, target.x(), target.y(), target.width(), target.height());
        source(image.color());
        cairo_fill(cr);
    } else {
        placeholder(target);
        placeholderShown = target;
    }
    cairo_restore(cr);
    return placeholderShown;
}

void CairoDrawContext::drawImage(const Image& image, const Rect& rect, ContentMode mode) {
    std::optional<Rect> shown = impl_->paintImage(image, rect, mode);
    if (!shown) return;
    // A catalogue image without pixels: its name, small and grey, when the box has room.
    Rect target = *shown;
    if (image.name().empty() || target.width() < 16 || target.height() < 8) return;
    pushClip(target.intersection(rect));
    TextStyle s;
    s.font = Font::system(std::clamp(target.height() / 3, 6.0, 10.0));
    s.color = Color::white(0.55);
    s.alignment = TextAlignment::Center;
    s.numberOfLines = 1;
    s.lineBreakMode = LineBreakMode::TruncateTail;
    drawText(image.name(), target.insetBy(2, 0), s);
    pop();
}

void CairoDrawContext::pushClip(const Rect& rect, double cornerRadius) {
    cairo_save(impl_->cr);
    roundedRectPath(impl_->cr, rect, cornerRadius);
    cairo_clip(impl_->cr);
    impl_->stack.push_back({Impl::Push::State, 1});
}

void CairoDrawContext::pushTranslation(double dx, double dy) {
    cairo_save(impl_->cr);
    cairo_translate(impl_->cr, dx, dy);
    impl_->stack.push_back({Impl::Push::State, 1});
}

void CairoDrawContext::pushTransform(const AffineTransform& t) {
    cairo_save(impl_->cr);
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    // A degenerate transform (scale 0) shows nothing; cairo refuses it, so draw nothing.
    if (std::abs(t.a * t.d - t.b * t.c) < 1e-12) {
        cairo_rectangle(impl_->cr, 0, 0, 0, 0);
        cairo_clip(impl_->cr);
    } else {
        cairo_transform(impl_->cr, &m);
    }
    impl_->stack.push_back({Impl::Push::State, 1});
}

void CairoDrawContext::pushAlpha(double alpha) {
    cairo_push_group(impl_->cr);
    impl_->stack.push_back({Impl::Push::Group, std::clamp(alpha, 0.0, 1.0)});
}

void CairoDrawContext::pop() {
    if (impl_->stack.empty()) return;
    Impl::Entry e = impl_->stack.back();
    impl_->stack.pop_back();
    if (e.kind == Impl::Push::Group) {
        cairo_pop_group_to_source(impl_->cr);
        cairo_paint_with_alpha(impl_->cr, e.alpha);
    } else {
        cairo_restore(impl_->cr);
    }
}

Bitmap CairoDrawContext::bitmap() const {
    cairo_surface_t* s = impl_->surface;
    cairo_surface_flush(s);
    Bitmap out;
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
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
