// Each level folder brings its class; a level not built yet is simply absent.
#include "levels/registry.h"

#include "platform/core/log.h"

#if __has_include("levels/level01/vgamecontainer1.h")
#include "levels/level01/vgamecontainer1.h"
#define BF_HAVE_LEVEL1 1
#endif
#if __has_include("levels/level02/vgamecontainer2.h")
#include "levels/level02/vgamecontainer2.h"
#define BF_HAVE_LEVEL2 1
#endif
#if __has_include("levels/level03/vgamecontainer3.h")
#include "levels/level03/vgamecontainer3.h"
#define BF_HAVE_LEVEL3 1
#endif
#if __has_include("levels/level04/vgamecontainer4.h")
#include "levels/level04/vgamecontainer4.h"
#define BF_HAVE_LEVEL4 1
#endif
#if __has_include("levels/level05/vgamecontainer5.h")
#include "levels/level05/vgamecontainer5.h"
#define BF_HAVE_LEVEL5 1
#endif
#if __has_include("levels/level06/vgamecontainer6.h")
#include "levels/level06/vgamecontainer6.h"
#define BF_HAVE_LEVEL6 1
#endif
#if __has_include("levels/level07/vgamecontainer7.h")
#include "levels/level07/vgamecontainer7.h"
#define BF_HAVE_LEVEL7 1
#endif
#if __has_include("levels/level08/vgamecontainer8.h")
#include "levels/level08/vgamecontainer8.h"
#define BF_HAVE_LEVEL8 1
#endif
#if __has_include("levels/level09/vgamecontainer9.h")
#include "levels/level09/vgamecontainer9.h"
#define BF_HAVE_LEVEL9 1
#endif
#if __has_include("levels/level10/vgamecontainer10.h")
#include "levels/level10/vgamecontainer10.h"
#define BF_HAVE_LEVEL10 1
#endif
#if __has_include("levels/level11/vgamecontainer11.h")
#include "levels/level11/vgamecontainer11.h"
#define BF_HAVE_LEVEL11 1
#endif
#if __has_include("levels/level12/vgamecontainer12.h")
#include "levels/level12/vgamecontainer12.h"
#define BF_HAVE_LEVEL12 1
#endif
#if __has_include("levels/level13/vgamecontainer13.h")
#include "levels/level13/vgamecontainer13.h"
#define BF_HAVE_LEVEL13 1
#endif
#if __has_include("levels/level14/vgamecontainer14.h")
#include "levels/level14/vgamecontainer14.h"
#define BF_HAVE_LEVEL14 1
#endif
#if __has_include("levels/level15/vgamecontainer15.h")
#include "levels/level15/vgamecontainer15.h"
#define BF_HAVE_LEVEL15 1
#endif
#if __has_include("levels/level16/vgamecontainer16.h")
#include "levels/level16/vgamecontainer16.h"
#define BF_HAVE_LEVEL16 1
#endif
#if __has_include("levels/level17/vgamecontainer17.h")
#include "levels/level17/vgamecontainer17.h"
#define BF_HAVE_LEVEL17 1
#endif
#if __has_include("levels/level18/vgamecontainer18.h")
#include "levels/level18/vgamecontainer18.h"
#define BF_HAVE_LEVEL18 1
#endif
#if __has_include("levels/level19/vgamecontainer19.h")
#include "levels/level19/vgamecontainer19.h"
#define BF_HAVE_LEVEL19 1
#endif
#if __has_include("levels/level20/vgamecontainer20.h")
#include "levels/level20/vgamecontainer20.h"
#define BF_HAVE_LEVEL20 1
#endif
#if __has_include("levels/level21/vgamecontainer21.h")
#include "levels/level21/vgamecontainer21.h"
#define BF_HAVE_LEVEL21 1
#endif
#if __has_include("levels/level22/vgamecontainer22.h")
#include "levels/level22/vgamecontainer22.h"
#define BF_HAVE_LEVEL22 1
#endif
#if __has_include("levels/level23/vgamecontainer23.h")
#include "levels/level23/vgamecontainer23.h"
#define BF_HAVE_LEVEL23 1
#endif
#if __has_include("levels/level24/vgamecontainer24.h")
#include "levels/level24/vgamecontainer24.h"
#define BF_HAVE_LEVEL24 1
#endif
#if __has_include("levels/level25/vgamecontainer25.h")
#include "levels/level25/vgamecontainer25.h"
#define BF_HAVE_LEVEL25 1
#endif
#if __has_include("levels/level26/vgamecontainer26.h")
#include "levels/level26/vgamecontainer26.h"
#define BF_HAVE_LEVEL26 1
#endif
#if __has_include("levels/level27/vgamecontainer27.h")
#include "levels/level27/vgamecontainer27.h"
#define BF_HAVE_LEVEL27 1
#endif
#if __has_include("levels/level28/vgamecontainer28.h")
#include "levels/level28/vgamecontainer28.h"
#define BF_HAVE_LEVEL28 1
#endif
#if __has_include("levels/level29/vgamecontainer29.h")
#include "levels/level29/vgamecontainer29.h"
#define BF_HAVE_LEVEL29 1
#endif
#if __has_include("levels/level30/vgamecontainer30.h")
#include "levels/level30/vgamecontainer30.h"
#define BF_HAVE_LEVEL30 1
#endif
#if __has_include("levels/level31/vgamecontainer31.h")
#include "levels/level31/vgamecontainer31.h"
#define BF_HAVE_LEVEL31 1
#endif

namespace levels {

namespace {

template <typename Level>
std::shared_ptr<level_runtime::Vgamecontainer> make() {
  return std::make_shared<Level>();
}

using Factory = std::shared_ptr<level_runtime::Vgamecontainer> (*)();

Factory factoryOf(int n) {
  switch (n) {
#ifdef BF_HAVE_LEVEL1
    case 1: return &make<Vgamecontainer1>;
#endif
#ifdef BF_HAVE_LEVEL2
    case 2: return &make<Vgamecontainer2>;
#endif
#ifdef BF_HAVE_LEVEL3
    case 3: return &make<Vgamecontainer3>;
#endif
#ifdef BF_HAVE_LEVEL4
    case 4: return &make<Vgamecontainer4>;
#endif
#ifdef BF_HAVE_LEVEL5
    case 5: return &make<Vgamecontainer5>;
#endif
#ifdef BF_HAVE_LEVEL6
    case 6: return &make<Vgamecontainer6>;
#endif
#ifdef BF_HAVE_LEVEL7
    case 7: return &make<Vgamecontainer7>;
#endif
#ifdef BF_HAVE_LEVEL8
    case 8: return &make<Vgamecontainer8>;
#endif
#ifdef BF_HAVE_LEVEL9
    case 9: return &make<Vgamecontainer9>;
#endif
#ifdef BF_HAVE_LEVEL10
    case 10: return &make<Vgamecontainer10>;
#endif
#ifdef BF_HAVE_LEVEL11
    case 11: return &make<Vgamecontainer11>;
#endif
#ifdef BF_HAVE_LEVEL12
    case 12: return &make<Vgamecontainer12>;
#endif
#ifdef BF_HAVE_LEVEL13
    case 13: return &make<Vgamecontainer13>;
#endif
#ifdef BF_HAVE_LEVEL14
    case 14: return &make<Vgamecontainer14>;
#endif
#ifdef BF_HAVE_LEVEL15
    case 15: return &make<Vgamecontainer15>;
#endif
#ifdef BF_HAVE_LEVEL16
    case 16: return &make<Vgamecontainer16>;
#endif
#ifdef BF_HAVE_LEVEL17
    case 17: return &make<Vgamecontainer17>;
#endif
#ifdef BF_HAVE_LEVEL18
    case 18: return &make<Vgamecontainer18>;
#endif
#ifdef BF_HAVE_LEVEL19
    case 19: return &make<Vgamecontainer19>;
#endif
#ifdef BF_HAVE_LEVEL20
    case 20: return &make<Vgamecontainer20>;
#endif
#ifdef BF_HAVE_LEVEL21
    case 21: return &make<Vgamecontainer21>;
#endif
#ifdef BF_HAVE_LEVEL22
    case 22: return &make<Vgamecontainer22>;
#endif
#ifdef BF_HAVE_LEVEL23
    case 23: return &make<Vgamecontainer23>;
#endif
#ifdef BF_HAVE_LEVEL24
    case 24: return &make<Vgamecontainer24>;
#endif
#ifdef BF_HAVE_LEVEL25
    case 25: return &make<Vgamecontainer25>;
#endif
#ifdef BF_HAVE_LEVEL26
    case 26: return &make<Vgamecontainer26>;
#endif
#ifdef BF_HAVE_LEVEL27
    case 27: return &make<Vgamecontainer27>;
#endif
#ifdef BF_HAVE_LEVEL28
    case 28: return &make<Vgamecontainer28>;
#endif
#ifdef BF_HAVE_LEVEL29
    case 29: return &make<Vgamecontainer29>;
#endif
#ifdef BF_HAVE_LEVEL30
    case 30: return &make<Vgamecontainer30>;
#endif
#ifdef BF_HAVE_LEVEL31
    case 31: return &make<Vgamecontainer31>;
#endif
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<level_runtime::Vgamecontainer> makeLevel(int n) {
  Factory f = factoryOf(n);
  if (!f) {
    platform::logLine("levels: level " + std::to_string(n) + " is not built");
    return nullptr;
  }
  return f();
}

bool hasLevel(int n) { return factoryOf(n) != nullptr; }

}  // namespace levels
