/*
 * Pairs each level class with its number at compile time, so a typed test gets both from its
 * single type parameter. GoogleTest instantiates the suite's tests once per entry of AllLevels,
 * and the test body reads TypeParam::number and TypeParam::Class. LevelName turns that same number
 * into the name of the instance. Nothing checks the number against the class, so the two halves of
 * an entry must be kept in step by hand.
 */
#pragma once
// The 31 level classes as one list of types, for tests that run the same
// table over every level (TYPED_TEST_SUITE(Suite, AllLevels, LevelName)).
#include <gtest/gtest.h>

#include <string>

#include "levels/level01/vgamecontainer1.h"
#include "levels/level02/vgamecontainer2.h"
#include "levels/level03/vgamecontainer3.h"
#include "levels/level04/vgamecontainer4.h"
#include "levels/level05/vgamecontainer5.h"
#include "levels/level06/vgamecontainer6.h"
#include "levels/level07/vgamecontainer7.h"
#include "levels/level08/vgamecontainer8.h"
#include "levels/level09/vgamecontainer9.h"
#include "levels/level10/vgamecontainer10.h"
#include "levels/level11/vgamecontainer11.h"
#include "levels/level12/vgamecontainer12.h"
#include "levels/level13/vgamecontainer13.h"
#include "levels/level14/vgamecontainer14.h"
#include "levels/level15/vgamecontainer15.h"
#include "levels/level16/vgamecontainer16.h"
#include "levels/level17/vgamecontainer17.h"
#include "levels/level18/vgamecontainer18.h"
#include "levels/level19/vgamecontainer19.h"
#include "levels/level20/vgamecontainer20.h"
#include "levels/level21/vgamecontainer21.h"
#include "levels/level22/vgamecontainer22.h"
#include "levels/level23/vgamecontainer23.h"
#include "levels/level24/vgamecontainer24.h"
#include "levels/level25/vgamecontainer25.h"
#include "levels/level26/vgamecontainer26.h"
#include "levels/level27/vgamecontainer27.h"
#include "levels/level28/vgamecontainer28.h"
#include "levels/level29/vgamecontainer29.h"
#include "levels/level30/vgamecontainer30.h"
#include "levels/level31/vgamecontainer31.h"

namespace levels_test {

// A compile-time tag without data members: naming or even creating a Level constructs no level
// object, so a test makes its own from Class.
template <int N, class L>
struct Level {
  // Being constexpr, it also serves as a template argument or in static_assert.
  static constexpr int number = N;
  using Class = L;
};

using AllLevels = ::testing::Types<
    Level<1, levels::Vgamecontainer1>,
    Level<2, levels::Vgamecontainer2>,
    Level<3, levels::Vgamecontainer3>,
    Level<4, levels::Vgamecontainer4>,
    Level<5, levels::Vgamecontainer5>,
    Level<6, levels::Vgamecontainer6>,
    Level<7, levels::Vgamecontainer7>,
    Level<8, levels::Vgamecontainer8>,
    Level<9, levels::Vgamecontainer9>,
    Level<10, levels::Vgamecontainer10>,
    Level<11, levels::Vgamecontainer11>,
    Level<12, levels::Vgamecontainer12>,
    Level<13, levels::Vgamecontainer13>,
    Level<14, levels::Vgamecontainer14>,
    Level<15, levels::Vgamecontainer15>,
    Level<16, levels::Vgamecontainer16>,
    Level<17, levels::Vgamecontainer17>,
    Level<18, levels::Vgamecontainer18>,
    Level<19, levels::Vgamecontainer19>,
    Level<20, levels::Vgamecontainer20>,
    Level<21, levels::Vgamecontainer21>,
    Level<22, levels::Vgamecontainer22>,
    Level<23, levels::Vgamecontainer23>,
    Level<24, levels::Vgamecontainer24>,
    Level<25, levels::Vgamecontainer25>,
    Level<26, levels::Vgamecontainer26>,
    Level<27, levels::Vgamecontainer27>,
    Level<28, levels::Vgamecontainer28>,
    Level<29, levels::Vgamecontainer29>,
    Level<30, levels::Vgamecontainer30>,
    Level<31, levels::Vgamecontainer31>
    >;

// Without this name generator GoogleTest would name the instances by their position, counted from
// 0, and level 1 would be reported as 0.
struct LevelName {
  // The unnamed argument is that position and is ignored: Level<7, ...> stands at index 6 but is
  // named Level7.
  template <class T>
  static std::string GetName(int) {
    // The number is not padded, so the filter Suite/Level1.* picks level 1 alone, while
    // Suite/Level1* also takes levels 10 to 19.
    return "Level" + std::to_string(T::number);
  }
};

}  // namespace levels_test
