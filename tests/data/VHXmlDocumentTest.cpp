/*
 * Checks that VHXmlDocument turns files and byte buffers in each declared or detected encoding
 * into UTF-8 pugixml nodes, and that a failure leaves it unloaded with an error starting with the
 * path. Load reads fixtures from disk, LoadBytes parses text held in memory under a given path,
 * and one document can be loaded again after a failure.
 */
#include "data/VHXmlDocument.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

// The UTF-8 text every fixture but the two Latin-1 ones should decode to; its bytes above 0x7F
// make any wrong decoding change it.
const std::string kCafeText = "Caf\xC3\xA9 \xE2\x80\x9CIronclash\xE2\x80\x9D \xE2\x80\x93 5\xE2\x82\xAC";

std::string EncodingFixture(const std::string& name)
{
    return FixturesDir() + "/encoding/" + name;
}

struct EncodingCase {
    const char* file;
    std::string expectedText;
};

class VHXmlDocumentEncoding : public testing::TestWithParam<EncodingCase> {};

// Each fixture's root element is text, and its content must come out byte for byte as the expected
// UTF-8.
TEST_P(VHXmlDocumentEncoding, GivesTheTextAsUtf8)
{
    VHXmlDocument document;
    ASSERT_TRUE(document.Load(EncodingFixture(GetParam().file))) << document.Error();
    EXPECT_STREQ(document.Root().name(), "text");
    EXPECT_EQ(document.Root().text().get(), GetParam().expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    DeclaredEncodings, VHXmlDocumentEncoding,
    testing::Values(EncodingCase{"utf8.xml", kCafeText}, EncodingCase{"utf8-bom.xml", kCafeText},
                    EncodingCase{"utf8-no-declaration.xml", kCafeText},
                    EncodingCase{"utf16le.xml", kCafeText}, EncodingCase{"utf16be.xml", kCafeText},
                    // 0x80-0x9F are the quotes, the dash and the euro sign in windows-1252.
                    EncodingCase{"windows1252.xml", kCafeText},
                    EncodingCase{"latin1.xml", "Caf\xC3\xA9 \xC2\xABIronclash\xC2\xBB \xC2\xB1 5\xC2\xA3"},
                    EncodingCase{"latin1-single-quotes.xml", "Caf\xC3\xA9"}),
    [](const testing::TestParamInfo<EncodingCase>& info) {
        // gtest allows only letters, digits and underscores in parameter names, so "utf8-bom.xml"
        // becomes "utf8_bom_xml".
        std::string name = info.param.file;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

struct FailureCase {
    const char* name;
    const char* file;
    const char* expectedInError;
};

class VHXmlDocumentFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(VHXmlDocumentFailure, NamesTheFileAndTheFault)
{
    VHXmlDocument document;
    const std::string path = EncodingFixture(GetParam().file);
    EXPECT_FALSE(document.Load(path));
    // A failed load leaves no root node as well as no loaded state.
    EXPECT_FALSE(document.IsLoaded());
    EXPECT_FALSE(document.Root());
    // rfind from position 0 can only match at the start, so this checks that the error begins with
    // the path and a colon.
    EXPECT_EQ(document.Error().rfind(path + ": ", 0), 0u) << document.Error();
    EXPECT_NE(document.Error().find(GetParam().expectedInError), std::string::npos) << document.Error();
}

// Each fault is recognised by a fragment of its message, from opening the file through parsing to
// the encoding declaration.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, VHXmlDocumentFailure,
    testing::Values(FailureCase{"MissingFile", "no-such-file.xml", "cannot open the file"},
                    FailureCase{"UnclosedElement", "malformed.xml", "at offset"},
                    FailureCase{"EmptyFile", "empty.xml", "No document element found"},
                    FailureCase{"UnsupportedEncoding", "unsupported.xml",
                                "unsupported encoding \"Shift_JIS\""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct DeclarationCase {
    const char* name;
    const char* bytes;
    const char* expectedText;
};

class VHXmlDocumentDeclaration : public testing::TestWithParam<DeclarationCase> {};

// The declared name is matched ignoring case, in each of its usual spellings.
TEST_P(VHXmlDocumentDeclaration, NamesTheEncodingInAnyCase)
{
    VHXmlDocument document;
    ASSERT_TRUE(document.LoadBytes(GetParam().bytes, "memory.xml")) << document.Error();
    EXPECT_EQ(document.Root().text().get(), std::string(GetParam().expectedText));
}

// Latin-1 and windows-1252 bytes must come out as multi-byte UTF-8. A UTF-16 declaration over
// single-byte text with no byte order mark is read as the bytes say, not as the declaration says.
INSTANTIATE_TEST_SUITE_P(
    Spellings, VHXmlDocumentDeclaration,
    testing::Values(
        DeclarationCase{"UpperCaseUtf8", "<?xml version='1.0' encoding='UTF-8'?><t>Caf\xC3\xA9</t>",
                        "Caf\xC3\xA9"},
        DeclarationCase{"UpperCaseLatin1", "<?xml version='1.0' encoding='ISO-8859-1'?><t>Caf\xE9</t>",
                        "Caf\xC3\xA9"},
        DeclarationCase{"Latin1Alias", "<?xml version=\"1.0\" encoding=\"Latin-1\"?><t>\xB1</t>", "\xC2\xB1"},
        DeclarationCase{"MixedCaseWindows1252", "<?xml version='1.0' encoding='Windows-1252'?><t>\x80</t>",
                        "\xE2\x82\xAC"},
        DeclarationCase{"Cp1252Alias", "<?xml version='1.0' encoding='CP1252'?><t>\x93x\x94</t>",
                        "\xE2\x80\x9Cx\xE2\x80\x9D"},
        DeclarationCase{"Utf16WithoutMarkIsReadByItsBytes", "<?xml version='1.0' encoding='UTF-16'?><t>x</t>",
                        "x"}),
    [](const testing::TestParamInfo<DeclarationCase>& info) { return std::string(info.param.name); });

TEST(VHXmlDocument, DropsCommentsAndProcessingInstructions)
{
    VHXmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<a><!-- c --><?pi x?><b/></a>", "memory.xml"));
    // Comments and processing instructions leave no nodes, so the first child is already the
    // element b.
    EXPECT_EQ(document.Root().first_child().type(), pugi::node_element);
    EXPECT_STREQ(document.Root().first_child().name(), "b");
}

TEST(VHXmlDocument, LineEndsAreNormalisedWhereTheFileHasCarriageReturns)
{
    VHXmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<a b='x\r\ny'>one\r\ntwo\rthree</a>", "memory.xml"));
    EXPECT_STREQ(document.Root().text().get(), "one\ntwo\nthree");
    // Inside an attribute the line break becomes a blank, as XML attribute normalisation requires.
    EXPECT_STREQ(document.Root().attribute("b").value(), "x y");
    // Without carriage returns the text is left as it is, while the attribute's line feed still
    // becomes a blank.
    ASSERT_TRUE(document.LoadBytes("<a b='x\ny'>one\ntwo</a>", "memory.xml"));
    EXPECT_STREQ(document.Root().text().get(), "one\ntwo");
    EXPECT_STREQ(document.Root().attribute("b").value(), "x y");
}

TEST(VHXmlDocument, LoadingAgainAfterAFailureWorks)
{
    VHXmlDocument document;
    EXPECT_FALSE(document.LoadBytes("<a>", "broken.xml"));
    ASSERT_TRUE(document.LoadBytes("<a>fine</a>", "fine.xml"));
    // The new load clears the earlier error and replaces the path.
    EXPECT_TRUE(document.Error().empty());
    EXPECT_EQ(document.Path(), "fine.xml");
    EXPECT_STREQ(document.Root().text().get(), "fine");
}

} // namespace
