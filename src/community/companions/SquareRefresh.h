#pragma once
// The companions square under a navigation stack (the community tab bar's first tab, under the
// root menu) asked for its first page again, after a post was published or closed.
namespace pf {
class NavigationController;
}

void askSquareForFirstPage(const pf::NavigationController& nav);
