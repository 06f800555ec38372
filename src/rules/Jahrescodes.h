#pragma once
// Year codes as the program keeps them (year - 1900): a rule that tests the
// calculation year names the year it starts in.
#include <cstdint>

namespace rules {

inline constexpr std::int16_t jahr1991 = 91;
inline constexpr std::int16_t jahr1992 = 92;
inline constexpr std::int16_t jahr1993 = 93;
inline constexpr std::int16_t jahr1994 = 94;
inline constexpr std::int16_t jahr1995 = 95;
inline constexpr std::int16_t jahr1996 = 96;
inline constexpr std::int16_t jahr1997 = 97;
inline constexpr std::int16_t jahr1998 = 98;
inline constexpr std::int16_t jahr1999 = 99;
inline constexpr std::int16_t jahr2000 = 100;
inline constexpr std::int16_t jahr2001 = 101;
inline constexpr std::int16_t jahr2002 = 102;
inline constexpr std::int16_t jahr2003 = 103;
inline constexpr std::int16_t jahr2004 = 104;
inline constexpr std::int16_t jahr2005 = 105;
inline constexpr std::int16_t jahr2006 = 106;
inline constexpr std::int16_t jahr2007 = 107;
inline constexpr std::int16_t jahr2008 = 108;
inline constexpr std::int16_t jahr2009 = 109;
inline constexpr std::int16_t jahr2010 = 110;
inline constexpr std::int16_t jahr2011 = 111;
inline constexpr std::int16_t jahr2012 = 112;
inline constexpr std::int16_t jahr2013 = 113;
inline constexpr std::int16_t jahr2014 = 114;
inline constexpr std::int16_t jahr2015 = 115;
inline constexpr std::int16_t jahr2016 = 116;
inline constexpr std::int16_t jahr2017 = 117;
inline constexpr std::int16_t jahr2018 = 118;
inline constexpr std::int16_t jahr2019 = 119;
inline constexpr std::int16_t jahr2020 = 120;
inline constexpr std::int16_t jahr2021 = 121;
inline constexpr std::int16_t jahr2022 = 122;
inline constexpr std::int16_t jahr2023 = 123;
inline constexpr std::int16_t jahr2024 = 124;
inline constexpr std::int16_t jahr2025 = 125;
inline constexpr std::int16_t jahr2026 = 126;
inline constexpr std::int16_t jahr2027 = 127;

// Amounts are in DM before this year and in euro from it.
inline constexpr std::int16_t ersterEuroJahr = jahr2002;

} // namespace rules
