/*
 * Checks the text encodings, big integers, digests, type registry and language codes against fixed
 * expected values. Refusal takes a different form in each: the decoders return a result that tests
 * false, BigInteger::Parse returns zero, and the registry returns false or a null pointer. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/app/SystemLanguage.h"
#include "engine/services/encoding/Base64.h"
#include "engine/services/encoding/BigInteger.h"
#include "engine/services/encoding/Digest.h"
#include "engine/services/encoding/TextEncoding.h"
#include "engine/services/encoding/TypeRegistry.h"

namespace {

TEST(Base64, EncodesUtf16LeAndUtf8TextAndRefusesInvalidInput) {
  // Each ASCII letter takes two bytes, low byte first, so "U" is 55 00. Eight letters make 16
  // bytes, one past a multiple of three, hence the two padding signs.
  EXPECT_EQ(engine::Base64EncodeUtf16Le("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
  EXPECT_EQ(engine::Base64DecodeUtf16Le("VQBzAGUAcgBEAGEAdABhAA=="), "UserData");
  EXPECT_EQ(engine::Base64EncodeUtf16Le("é😀"), "6QA92ADe");  // a surrogate pair
  EXPECT_EQ(engine::Base64Encode("UserData"), "VXNlckRhdGE=");
  EXPECT_EQ(engine::Base64Encode("Us"), "VXM=");
  EXPECT_EQ(engine::Base64Decode("VXNlckRhdGE="), "UserData");

  // In turn: padding left out, padding followed by more text twice, a character outside the
  // alphabet, and a line break, which is refused rather than skipped.
  for (const char* invalid : {"VXM", "VX=M", "V=M=", "VXM*", "VXNl\nckRhdGE="})
    EXPECT_FALSE(engine::Base64Decode(invalid)) << invalid;
  EXPECT_FALSE(engine::Utf8ToUtf16Le("\xC0\xAF"));                  // overlong
  EXPECT_FALSE(engine::Utf8ToUtf16Le("\xED\xA0\x80"));              // an encoded surrogate
  EXPECT_FALSE(engine::Utf8ToUtf16Le("abc\xE2\x82"));               // cut short
  // The length is given because the first byte is zero and would end a C string at once. Low byte
  // first, the pair reads D800, a high surrogate with no partner.
  EXPECT_FALSE(engine::Utf16LeToUtf8(std::string("\x00\xD8", 2)));  // an unpaired surrogate
  EXPECT_FALSE(engine::Utf16LeToUtf8("abc"));                       // an odd byte count
}

TEST(BigInteger, ReadsAndWritesDecimalTextAndInvalidTextReadsZero) {
  // Thirty digits are far beyond 64 bits, so a detour through a built-in integer would show.
  const char* big = "123456789012345678901234567890";
  EXPECT_EQ(engine::BigInteger::Parse(big).ToString(), big);
  // Spaces around the number and a leading plus are accepted but not written back; a space between
  // digits makes the text invalid.
  EXPECT_EQ(engine::BigInteger::Parse(" -42 ").ToString(), "-42");
  EXPECT_EQ(engine::BigInteger::Parse("+7").ToString(), "7");
  EXPECT_EQ((engine::BigInteger::Parse(big) + 10).ToString(), "123456789012345678901234567900");
  EXPECT_LT(engine::BigInteger(-1), engine::BigInteger::Parse(big));
  // Invalid text reads the same as a real "0", so a caller that must tell them apart has to check
  // the text itself.
  for (const char* invalid : {"", "abc", "12 34", "1.5", "--1", "0x10", "1e3"})
    EXPECT_EQ(engine::BigInteger::Parse(invalid).ToString(), "0") << invalid;
}

TEST(Digest, Md5AndSha256MatchPublishedVectors) {
  EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

struct Parser {
  // The virtual destructor makes the type polymorphic, which dynamic_cast below needs, and lets a
  // derived parser be destroyed through its base.
  virtual ~Parser() = default;
};
struct StaticsParser : Parser {};

TEST(TypeRegistry, CreatesRegisteredFullNamesAndGivesNullForAMissingOne) {
  engine::TypeRegistry<Parser> registry;
  EXPECT_EQ(registry.Create("Velmorant.Statics.Parser"), nullptr);
  EXPECT_TRUE(registry.Register<StaticsParser>("Velmorant.Statics.Parser"));
  // A second registration under a taken name is refused, and the cast below shows that the first
  // one stays in force.
  EXPECT_FALSE(registry.Register<Parser>("Velmorant.Statics.Parser"));
  EXPECT_NE(dynamic_cast<StaticsParser*>(registry.Create("Velmorant.Statics.Parser").get()), nullptr);
}

TEST(SystemLanguage, OnlyTheListedValuesAreDefined) {
  for (int32_t value : {1, 10, 14, 15, 20, 21, 22, 23, 28, 34, 36, 37, 40, 41, 43})
    EXPECT_TRUE(engine::IsDefinedSystemLanguage(value)) << value;
  // 2, 9, 11 and 42 lie between defined values, so a simple range check would not pass.
  for (int32_t value : {0, 2, 9, 11, 42, 44, -1})
    EXPECT_FALSE(engine::IsDefinedSystemLanguage(value)) << value;
}

}  // namespace
