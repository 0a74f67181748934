/*
 * Offers static helpers that change one channel of a UI graphic, compute with colours, measure
 * their grey level, and pass text through functions named after colours. None of them keeps state,
 * so they can be called in any order. The arithmetic comes in float and byte overloads, except
 * LerpUnclamped and Clamp01, which are float only. The effect of isRGBA being false depends on the
 * function: Lerp, Min and Max return an opaque alpha, Clamp keeps the alpha it was given, and
 * MinChannel and MaxChannel ignore it.
 */
#pragma once

#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Color32.h"

namespace engine::ui {
// Only pointers to Graphic appear below, so a declaration is enough here; code that calls its
// members needs the full header.
class Graphic;
}

namespace Velmorant::Util {

// Colour arithmetic on float colours (channels nominally 0 to 1) and byte colours (0 to 255).
// Where isRGBA is false the alpha channel is left out of the operation.
class ColorExtensions {
 public:
  using Color = engine::ui::Color;
  using Color32 = engine::ui::Color32;

  // As a float this is slightly above one third. That matters to the truncating byte average: a
  // sum that is a multiple of 3 does not end up one too low, so 30 * Div3 gives 10 and not 9.
  static constexpr float Div3 = 1.0f / 3.0f;

  // Nothing for a missing graphic; else the graphic's colour with one channel replaced.
  static void SetRed(engine::ui::Graphic* graphic, float value);
  // Each setter reads the current colour and writes it back whole, so changing two channels
  // through these functions means two SetColor calls.
  static void SetGreen(engine::ui::Graphic* graphic, float value);
  static void SetBlue(engine::ui::Graphic* graphic, float value);
  // The value is handed on as given; nothing here limits it to the range 0 to 1.
  static void SetAlpha(engine::ui::Graphic* graphic, float value);

  // Alpha is kept. A channel of 0.2 becomes 0.8, and one above 1 becomes negative, since nothing
  // is clamped.
  static Color Complementary(Color c);
  // Exact in both directions: (200, 50, 0) becomes (55, 205, 255), and a second call gives the
  // first colour back.
  static Color32 Complementary(Color32 c);
  // t clamped to [0, 1]; without isRGBA the alpha is 1 (255). The byte form truncates.
  static Color Lerp(Color c1, Color c2, float t, bool isRGBA);
  // From 10 to 21 at t = 0.5 the exact value is 15.5, which becomes 15. Because of the truncation,
  // a channel can stay at its lower end until t is almost 1: from 0 to 1 it is 0 for every t below
  // 1.
  static Color32 Lerp(Color32 c1, Color32 c2, float t, bool isRGBA);
  // A t outside 0 to 1 extrapolates: from 0.2 to 0.6, t = 1.5 gives about 0.8. At t = 1 float
  // rounding may leave a channel a last digit away from c2, so do not test for arrival by
  // equality.
  static constexpr Color LerpUnclamped(Color c1, Color c2, float t, bool isRGBA) {
    return {c1.r + (c2.r - c1.r) * t, c1.g + (c2.g - c1.g) * t, c1.b + (c2.b - c1.b) * t,
            isRGBA ? c1.a + (c2.a - c1.a) * t : 1.0f};
  }

  // The midpoint between the largest and smallest of red, green and blue. The middle channel has
  // no influence: (0.9, 0.5, 0.1) and (0.9, 0.2, 0.1) both give about 0.5.
  static float GetLightness(Color c);
  // The half is dropped: (200, 100, 51) gives 251 >> 1 = 125.
  static uint8_t GetLightness(Color32 c);
  // Red, green and blue count equally and alpha not at all.
  static float GetAverage(Color c);
  // (10, 20, 31) adds up to 61, and a third of that, about 20.3, becomes 20.
  static uint8_t GetAverage(Color32 c);
  // A weighted sum of red, green and blue with weights 0.21, 0.72 and 0.07. They add up to 1, so a
  // grey keeps its level apart from rounding.
  static float GetLuminosity(Color c);
  // Pure green (0, 255, 0) gives 0.72 * 255 = 183.6, cut to 183.
  static uint8_t GetLuminosity(Color32 c);
  // The same sum with weights 0.2125, 0.7154 and 0.0721, close enough to GetLuminosity that
  // results differ little; pure green as bytes gives 182 here.
  static float GetLuminosity_BT709(Color c);
  static uint8_t GetLuminosity_BT709(Color32 c);
  // Weights 0.5, 0.419 and 0.081, the only set of the four in which red counts more than green.
  static float GetLuminosity_RMY(Color c);
  // Pure red (255, 0, 0) gives 127.5, cut to 127.
  static uint8_t GetLuminosity_RMY(Color32 c);
  // Weights 0.299, 0.587 and 0.114, the set that gives blue its largest share.
  static float GetLuminosity_Y(Color c);
  // Pure green gives 0.587 * 255, about 149.7, cut to 149. The four measures are not
  // interchangeable, so a threshold tuned for one does not carry over to another.
  static uint8_t GetLuminosity_Y(Color32 c);

  // With isRGBA the alpha competes as a fourth channel: (0.2, 0.5, 0.8) with alpha 0.1 gives 0.1,
  // and 0.2 without it.
  static float MinChannel(Color c, bool isRGBA);
  static uint8_t MinChannel(Color32 c, bool isRGBA);
  // For an opaque colour with channels up to 1, isRGBA makes the answer 1 whatever the colour is,
  // so pass false to measure brightness, as GetLightness does.
  static float MaxChannel(Color c, bool isRGBA);
  static uint8_t MaxChannel(Color32 c, bool isRGBA);
  // Works channel by channel, so the result can equal neither input: (0.2, 0.8, 0.5) and (0.6,
  // 0.1, 0.5) give (0.2, 0.1, 0.5).
  static Color Min(Color a, Color b, bool isRGBA);
  static Color32 Min(Color32 a, Color32 b, bool isRGBA);
  // The counterpart of Min, also channel by channel: the same two colours give (0.6, 0.8, 0.5).
  static Color Max(Color a, Color b, bool isRGBA);
  static Color32 Max(Color32 a, Color32 b, bool isRGBA);
  // Without isRGBA the alpha is kept.
  static Color Clamp(Color c, Color min, Color max, bool isRGBA);
  // Each channel has its own bounds: (5, 200, 90) between (10, 10, 10) and (100, 150, 80) gives
  // (10, 150, 80).
  static Color32 Clamp(Color32 c, Color32 min, Color32 max, bool isRGBA);
  // Brings float results that left the nominal range, such as those of LerpUnclamped, back into
  // it. Bytes cannot leave theirs and need no such form.
  static Color Clamp01(Color c, bool isRGBA);

  // Text decorators: the log shows text unchanged, so each returns its text as given.
  static std::string WithColor(std::string s, const std::string& color);
  // The text is taken by value and returned by move, so a temporary passed in is not copied. A C
  // string is converted to std::string on the way in and must therefore not be null.
  static std::string MediumVioletRed(std::string s) { return s; }
  static std::string DeepPink(std::string s) { return s; }
  static std::string PaleVioletRed(std::string s) { return s; }
  static std::string HotPink(std::string s) { return s; }
  static std::string LightPink(std::string s) { return s; }
  static std::string Pink(std::string s) { return s; }
  static std::string DarkRed(std::string s) { return s; }
  // Unrelated to SetRed, which changes a graphic; this touches only its own text argument.
  static std::string Red(std::string s) { return s; }
  static std::string Firebrick(std::string s) { return s; }
  static std::string Crimson(std::string s) { return s; }
  static std::string IndianRed(std::string s) { return s; }
  static std::string LightCoral(std::string s) { return s; }
  static std::string Salmon(std::string s) { return s; }
  static std::string DarkSalmon(std::string s) { return s; }
  static std::string LightSalmon(std::string s) { return s; }
  static std::string OrangeRed(std::string s) { return s; }
  static std::string Tomato(std::string s) { return s; }
  static std::string DarkOrange(std::string s) { return s; }
  static std::string Coral(std::string s) { return s; }
  static std::string Orange(std::string s) { return s; }
  static std::string DarkKhaki(std::string s) { return s; }
  static std::string Gold(std::string s) { return s; }
  static std::string Khaki(std::string s) { return s; }
  static std::string PeachPuff(std::string s) { return s; }
  static std::string Yellow(std::string s) { return s; }
  static std::string PaleGoldenrod(std::string s) { return s; }
  static std::string Moccasian(std::string s) { return s; }
  static std::string PapyaWhip(std::string s) { return s; }
  static std::string LemonChiffon(std::string s) { return s; }
  static std::string LightYellow(std::string s) { return s; }
  static std::string Maroon(std::string s) { return s; }
  static std::string Brown(std::string s) { return s; }
  static std::string SaddleBrown(std::string s) { return s; }
  static std::string Sienna(std::string s) { return s; }
  static std::string Chocolate(std::string s) { return s; }
  static std::string DarkGoldenrod(std::string s) { return s; }
  static std::string Peru(std::string s) { return s; }
  static std::string RosyBrown(std::string s) { return s; }
  static std::string Goldenrod(std::string s) { return s; }
  static std::string SandyBrown(std::string s) { return s; }
  static std::string Tan(std::string s) { return s; }
  static std::string Burlywood(std::string s) { return s; }
  static std::string Wheat(std::string s) { return s; }
  static std::string NavajoWhite(std::string s) { return s; }
  static std::string Bisque(std::string s) { return s; }
  static std::string BlanchedAlmond(std::string s) { return s; }
  static std::string Cornsilk(std::string s) { return s; }
  static std::string DarkGreen(std::string s) { return s; }
  // Calls can be nested freely, since no markup is added: Green(Red("x")) is "x", and the text's
  // length stays the same.
  static std::string Green(std::string s) { return s; }
  static std::string DarkOliveGreen(std::string s) { return s; }
  static std::string ForestGreen(std::string s) { return s; }
  static std::string SeaGreen(std::string s) { return s; }
  static std::string Olive(std::string s) { return s; }
  static std::string OliveDrab(std::string s) { return s; }
  static std::string MediumSeaGreen(std::string s) { return s; }
  static std::string LimeGreen(std::string s) { return s; }
  static std::string Lime(std::string s) { return s; }
  static std::string SpringGreen(std::string s) { return s; }
  static std::string MediumSpringGreen(std::string s) { return s; }
  static std::string DarkSeaGreen(std::string s) { return s; }
  static std::string MediumAquamarine(std::string s) { return s; }
  static std::string YellowGreen(std::string s) { return s; }
  static std::string LawnGreen(std::string s) { return s; }
  static std::string Charteuse(std::string s) { return s; }
  static std::string LightGreen(std::string s) { return s; }
  static std::string GreenYellow(std::string s) { return s; }
  static std::string PaleGreen(std::string s) { return s; }
  static std::string Teal(std::string s) { return s; }
  static std::string DarkCyan(std::string s) { return s; }
  static std::string LightSeaGreen(std::string s) { return s; }
  static std::string CadetBlue(std::string s) { return s; }
  static std::string DarkTurquoise(std::string s) { return s; }
  static std::string MediumTurquoise(std::string s) { return s; }
  static std::string Turquoise(std::string s) { return s; }
  // Aqua and Cyan name the same colour in the CSS colour list, but they are separate functions
  // here, so both names stay usable by callers.
  static std::string Aqua(std::string s) { return s; }
  static std::string Cyan(std::string s) { return s; }
  static std::string Aquamarine(std::string s) { return s; }
  static std::string PaleTurquoise(std::string s) { return s; }
  static std::string LightCyan(std::string s) { return s; }
  static std::string Navy(std::string s) { return s; }
  static std::string DarkBlue(std::string s) { return s; }
  static std::string MediumBlue(std::string s) { return s; }
  static std::string Blue(std::string s) { return s; }
  static std::string MidnightBlue(std::string s) { return s; }
  static std::string RoyalBlue(std::string s) { return s; }
  static std::string SteelBlue(std::string s) { return s; }
  static std::string DodgerBlue(std::string s) { return s; }
  static std::string DeepSkyBlue(std::string s) { return s; }
  static std::string CornflowerBlue(std::string s) { return s; }
  static std::string SkyBlue(std::string s) { return s; }
  static std::string LightSkyBlue(std::string s) { return s; }
  static std::string LightSteelBlue(std::string s) { return s; }
  static std::string LightBlue(std::string s) { return s; }
  static std::string PowderBlue(std::string s) { return s; }
  static std::string Indigo(std::string s) { return s; }
  static std::string Purple(std::string s) { return s; }
  static std::string DarkMagenta(std::string s) { return s; }
  static std::string DarkViolet(std::string s) { return s; }
  static std::string DarkSlateBlue(std::string s) { return s; }
  static std::string BlueViolet(std::string s) { return s; }
  static std::string DarkOrchid(std::string s) { return s; }
  // Like Aqua and Cyan, Fuchsia and Magenta are two CSS names for one colour.
  static std::string Fuchsia(std::string s) { return s; }
  static std::string Magenta(std::string s) { return s; }
  static std::string SlateBlue(std::string s) { return s; }
  static std::string MediumSlateBlue(std::string s) { return s; }
  static std::string MediumOrchid(std::string s) { return s; }
  static std::string MediumPurple(std::string s) { return s; }
  static std::string Orchid(std::string s) { return s; }
  static std::string Violet(std::string s) { return s; }
  static std::string Plum(std::string s) { return s; }
  static std::string Thistle(std::string s) { return s; }
  static std::string Lavender(std::string s) { return s; }
  static std::string MistyRose(std::string s) { return s; }
  static std::string AntiqueWhite(std::string s) { return s; }
  static std::string Linen(std::string s) { return s; }
  static std::string Beige(std::string s) { return s; }
  static std::string WhiteSmoke(std::string s) { return s; }
  static std::string LavenderBlush(std::string s) { return s; }
  static std::string OldLace(std::string s) { return s; }
  static std::string AliceBlue(std::string s) { return s; }
  static std::string Seashell(std::string s) { return s; }
  static std::string GhostWhite(std::string s) { return s; }
  static std::string Honeydew(std::string s) { return s; }
  static std::string FloralWhite(std::string s) { return s; }
  static std::string Azure(std::string s) { return s; }
  static std::string MintCream(std::string s) { return s; }
  static std::string Snow(std::string s) { return s; }
  static std::string Ivory(std::string s) { return s; }
  // Returns text, unlike the engine's Color::White(), which yields the colour itself.
  static std::string White(std::string s) { return s; }
  static std::string Black(std::string s) { return s; }
  static std::string DarkSlateGray(std::string s) { return s; }
  static std::string DimGray(std::string s) { return s; }
  static std::string SlateGray(std::string s) { return s; }
  static std::string Gray(std::string s) { return s; }
  static std::string LightSlateGray(std::string s) { return s; }
  static std::string DarkGray(std::string s) { return s; }
  static std::string Silver(std::string s) { return s; }
  static std::string LightGray(std::string s) { return s; }
  static std::string Gainsboro(std::string s) { return s; }
};

}  // namespace Velmorant::Util
