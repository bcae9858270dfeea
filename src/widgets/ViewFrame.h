#pragma once
// Frame accessors on every view, in points in the superview's coordinates. A setter changes
// that one value and keeps the rest of the frame: setRight/setBottom move the view (its size
// stays), setWidth/setHeight/setSize keep the origin, setCenterX/setCenterY move the centre.
// No other side effect.
#include "platform/ui/Geometry.h"

namespace pf {
class View;
}

namespace ViewFrame {

double left(const pf::View& v);     // x
double top(const pf::View& v);      // y
double right(const pf::View& v);    // x + width
double bottom(const pf::View& v);   // y + height
double width(const pf::View& v);
double height(const pf::View& v);
pf::Size size(const pf::View& v);
pf::Point origin(const pf::View& v);
double centerX(const pf::View& v);
double centerY(const pf::View& v);

void setLeft(pf::View& v, double x);
void setTop(pf::View& v, double y);
void setX(pf::View& v, double x);  // same as setLeft
void setY(pf::View& v, double y);  // same as setTop
void setRight(pf::View& v, double right);
void setBottom(pf::View& v, double bottom);
void setWidth(pf::View& v, double width);
void setHeight(pf::View& v, double height);
void setSize(pf::View& v, pf::Size size);
void setOrigin(pf::View& v, pf::Point origin);
void setCenterX(pf::View& v, double x);
void setCenterY(pf::View& v, double y);

}  // namespace ViewFrame
