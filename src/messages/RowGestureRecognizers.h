#pragma once
// The tap and long-press recognisers of the private chat's rows: the platform's, each carrying
// the row whose views it is attached to, which its action reads to find the row.
#include "platform/lists/IndexPath.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

class TapGestureRecognizer : public pf::TapGestureRecognizer {
public:
    using pf::TapGestureRecognizer::TapGestureRecognizer;
    pf::IndexPath indexPath;
    void setIndexPath(const pf::IndexPath& path) { indexPath = path; }
};

class LongPressGestureRecognizer : public pf::LongPressGestureRecognizer {
public:
    using pf::LongPressGestureRecognizer::LongPressGestureRecognizer;
    pf::IndexPath indexPath;
    void setIndexPath(const pf::IndexPath& path) { indexPath = path; }
};
