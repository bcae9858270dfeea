#pragma once
// DemoAddressBook: the people the program's phone keeps in its address book, so the contact
// form's "通讯录" has someone to offer: a number written "+86 …", one with hyphens, one person
// without a name, a surname read otherwise (曾) and a Latin name.
namespace DemoAddressBook {

// Puts the demo people into the platform's address book (replacing what it held).
void fill();

}  // namespace DemoAddressBook
