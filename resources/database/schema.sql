-- The application's local database "QorvaneGlobal.db". It is built from this schema and
-- seed.sql when the program is built (tools/makedb), shipped with the program and copied to
-- Documents on the first start; from then on the member's copy is the one that is read and
-- written. Texts are UTF-8.

-- Calling codes of countries and regions (the area-code picker).
-- phone: the calling code without "+"; time: standard offset from UTC in hours ("+8", "-5", "+5.5").
CREATE TABLE country_code (
    _id          INTEGER PRIMARY KEY,
    country_en   TEXT NOT NULL,
    country_cn   TEXT NOT NULL,
    country_tw   TEXT NOT NULL,
    phone        INTEGER NOT NULL,
    country_code TEXT NOT NULL,
    time         TEXT NOT NULL
);

-- Small settings that travel with the database (its own version).
CREATE TABLE global_setting (
    key   TEXT PRIMARY KEY,
    value TEXT
);

-- Members known on this device (kept for the database's layout; the program keeps the
-- signed-in member in its settings).
CREATE TABLE user (
    _id       INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id TEXT,
    mobile    TEXT,
    name      TEXT,
    last_login TEXT
);

-- Cities served by flights (three-letter city code, names, pinyin, "I" for international).
CREATE TABLE TicketCity (
    _id          INTEGER PRIMARY KEY,
    city_code    TEXT NOT NULL,
    city_name    TEXT NOT NULL,
    city_en      TEXT,
    pinyin       TEXT,
    first_letter TEXT,
    country_type TEXT
);

-- Airlines by their two-character code.
CREATE TABLE airline_company (
    _id     INTEGER PRIMARY KEY,
    code    TEXT NOT NULL,
    name_cn TEXT NOT NULL,
    name_en TEXT
);

-- Nationalities for travellers' documents. nationality: ISO 3166 two-letter code;
-- nationCode: three-letter code as printed in passports; pyHead: first letter of the pinyin
-- of cName. Rows above _id 240 are not offered to the member.
CREATE TABLE nation (
    _id         INTEGER PRIMARY KEY,
    nationality TEXT NOT NULL,
    cName       TEXT NOT NULL,
    eName       TEXT NOT NULL,
    nationCode  TEXT NOT NULL,
    pyHead      TEXT NOT NULL
);

-- Home-background album: one row per stored picture; choosed "1" marks the picture in use.
CREATE TABLE album_background (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    pic_name TEXT,
    choosed  TEXT
);

-- The group-company directory in the member's own order (row order is the grid order).
CREATE TABLE company_custom (
    _id       INTEGER PRIMARY KEY AUTOINCREMENT,
    subTitle  TEXT,
    icon      TEXT,
    intro     TEXT,
    introDesc TEXT,
    isCustom  TEXT,
    typeCode  TEXT,
    tel       TEXT
);
