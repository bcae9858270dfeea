#pragma once
// The plain table row lives with the shared widgets; this name stays for the screens that include
// it from here.
#include "widgets/BaseTableViewCell.h"
