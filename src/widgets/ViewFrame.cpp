#include "widgets/ViewFrame.h"

#include "platform/ui/View.h"

namespace ViewFrame {

double left(const pf::View& v) { return v.frame().x(); }
double top(const pf::View& v) { return v.frame().y(); }
double right(const pf::View& v) { return v.frame().x() + v.frame().width(); }
double bottom(const pf::View& v) { return v.frame().y() + v.frame().height(); }
double width(const pf::View& v) { return v.frame().width(); }
double height(const pf::View& v) { return v.frame().height(); }
pf::Size size(const pf::View& v) { return v.frame().size; }
pf::Point origin(const pf::View& v) { return v.frame().origin; }
double centerX(const pf::View& v) { return v.center().x; }
double centerY(const pf::View& v) { return v.center().y; }

void setOrigin(pf::View& v, pf::Point origin) { v.setFrame({origin, v.frame().size}); }
void setSize(pf::View& v, pf::Size size) { v.setFrame({v.frame().origin, size}); }
void setLeft(pf::View& v, double x) { setOrigin(v, {x, top(v)}); }
void setTop(pf::View& v, double y) { setOrigin(v, {left(v), y}); }
void setX(pf::View& v, double x) { setLeft(v, x); }
void setY(pf::View& v, double y) { setTop(v, y); }
void setRight(pf::View& v, double r) { setLeft(v, r - width(v)); }
void setBottom(pf::View& v, double b) { setTop(v, b - height(v)); }
void setWidth(pf::View& v, double w) { setSize(v, {w, height(v)}); }
void setHeight(pf::View& v, double h) { setSize(v, {width(v), h}); }
void setCenterX(pf::View& v, double x) { v.setCenter({x, v.center().y}); }
void setCenterY(pf::View& v, double y) { v.setCenter({v.center().x, y}); }

}  // namespace ViewFrame
