#pragma once
// MapView: the system map as a view. It shows annotations (pins) with a title and a subtitle,
// asks its delegate for each pin's view (reused by identifier), opens a callout for the selected
// pin when its view allows one (title, subtitle and, when asked, a detail-disclosure button
// whose tap the delegate hears), and shows the region last set: a centre and a span in degrees.
// Pins are placed by their coordinate within that region; the map's own tiles are not drawn.
//
// MapsApplication: the hand-off of a place to the system maps application, recorded as an
// address opened elsewhere is (what a test reads).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"
#include "platform/vendor/LocationService.h"

namespace pf {

class Button;
class Image;
class Label;
class MapView;

struct MapRegion {
    Coordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;
    bool operator==(const MapRegion&) const = default;
};

// A pin's data; screens derive their own records from it.
class MapAnnotation {
public:
    virtual ~MapAnnotation() = default;
    Coordinate coordinate;
    std::string title;
    std::string subtitle;
};

// The view of one pin.
class MapAnnotationView : public View {
public:
    static constexpr const char* kPinId = "mapPin";
    explicit MapAnnotationView(std::string reuseIdentifier);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    std::shared_ptr<MapAnnotation> annotation;
    std::shared_ptr<Image> image;
    bool canShowCallout = false;
    Point calloutOffset;
    // The callout's right accessory is a detail-disclosure button.
    bool detailDisclosure = false;

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "MapAnnotationView"; }

private:
    std::string reuseIdentifier_;
};

class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    // The view of a pin; none: the map's default pin view.
    virtual std::shared_ptr<MapAnnotationView> viewForAnnotation(MapView& map,
                                                                 const std::shared_ptr<MapAnnotation>& annotation) {
        return nullptr;
    }
    // The detail-disclosure button of a callout was tapped.
    virtual void calloutAccessoryControlTapped(MapView& map, MapAnnotationView& view) {}
};

class MapView : public View {
public:
    static constexpr const char* kCalloutId = "mapCallout";
    static constexpr const char* kDetailButtonLabel = "详情";

    explicit MapView(const Rect& frame);

    bool showsUserLocation = false;
    std::weak_ptr<MapViewDelegate> delegate;

    void addAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    void removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    const std::vector<std::shared_ptr<MapAnnotation>>& annotations() const { return annotations_; }
    // Opens the pin's callout (when its view allows one); nullptr closes it.
    void selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated);
    std::shared_ptr<MapAnnotation> selectedAnnotation() const { return selected_; }
    std::shared_ptr<MapAnnotationView> dequeueReusableAnnotationView(const std::string& identifier);

    void setRegion(const MapRegion& region, bool animated);
    const MapRegion& region() const { return region_; }
    // How many times a region was set.
    size_t regionChanges() const { return regionChanges_; }

    void layoutSubviews() override;
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "MapView"; }

private:
    std::shared_ptr<MapAnnotationView> viewOf(const std::shared_ptr<MapAnnotation>& annotation);
    Point pointOf(const Coordinate& coordinate) const;
    void rebuildCallout();
    void detailTapped();

    std::vector<std::shared_ptr<MapAnnotation>> annotations_;
    std::map<const MapAnnotation*, std::shared_ptr<MapAnnotationView>> views_;
    std::map<std::string, std::vector<std::shared_ptr<MapAnnotationView>>> reusable_;
    std::shared_ptr<MapAnnotation> selected_;
    std::shared_ptr<View> callout_;
    MapRegion region_{{39.9, 116.4}, 1, 1};
    size_t regionChanges_ = 0;
};

// A place handed to the maps application.
struct MapItem {
    Coordinate coordinate;
    std::string name;
    std::map<std::string, std::string> address;
};

class MapsApplication {
public:
    virtual ~MapsApplication() = default;
    static MapsApplication& shared();
    // Opens the item in the maps application (no launch options).
    virtual void openMapItem(const MapItem& item) { opened_.push_back(item); }
    const std::vector<MapItem>& openedItems() const { return opened_; }
    virtual void reset() { opened_.clear(); }

private:
    std::vector<MapItem> opened_;
};

}  // namespace pf
