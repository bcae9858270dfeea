#include "app/DemoAddressBook.h"

#include "platform/vendor/AddressBook.h"

void DemoAddressBook::fill() {
    pf::AddressBook::shared().setPeople({
        {"三", "张", {"+86 13800138001"}},
        {"四", "李", {"138-0013-8002"}},
        {"", "", {"13900139000"}},
        {"小明", "曾", {"010-62345678", "15000150000"}},
        {"Anna", "Smith", {"+86-186-0018-6000"}},
    });
}
