/*
 * Checks the text made for type names, both while compiling and from runtime type information. The
 * local types supply the cases: a nested struct, an enum, a class and a template whose arguments
 * carry namespaces of their own. The last test works on plain strings, so the signature forms of
 * several compilers are checked whichever one builds it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/TypeName.h"

namespace Tandem::CoreTest {
using Platform::TypeName;

struct Outer {
    struct Inner {};
};
template <class A, class B>
struct Pair {};
enum class Colour { Red };
class OfflineMgr {};
using PairOfMgrInt = Pair<OfflineMgr, int>;
using PairOfMgrOuter = Pair<OfflineMgr, Outer>;

TEST(TypeNameTest, CompileTimeNamesCarryTheFullQualification) {
    EXPECT_EQ(TypeName::Of<OfflineMgr>(), "Tandem::CoreTest::OfflineMgr");
    EXPECT_EQ(TypeName::Of<Outer::Inner>(), "Tandem::CoreTest::Outer::Inner");
    EXPECT_EQ(TypeName::Of<Colour>(), "Tandem::CoreTest::Colour");
    EXPECT_EQ(TypeName::Of<int>(), "int");
    // The alias is needed because the preprocessor would split the macro's arguments at the comma
    // inside Pair<OfflineMgr, int>.
    EXPECT_EQ(TypeName::Of<PairOfMgrInt>(),
              "Tandem::CoreTest::Pair<Tandem::CoreTest::OfflineMgr, int>");
    // Fails the build, not the run, if the name stops being a constant expression.
    static_assert(TypeName::Of<OfflineMgr>() == "Tandem::CoreTest::OfflineMgr");
}

TEST(TypeNameTest, ShortNamesDropQualifiersOutsideTemplateArguments) {
    EXPECT_EQ(TypeName::ShortOf<OfflineMgr>(), "OfflineMgr");
    EXPECT_EQ(TypeName::ShortOf<Outer::Inner>(), "Inner");
    // Cutting after the last "::" of the whole string would leave "Outer>", so the search has to
    // stop at the first '<'.
    EXPECT_EQ(TypeName::ShortOf<PairOfMgrOuter>(),
              "Pair<Tandem::CoreTest::OfflineMgr, Tandem::CoreTest::Outer>");
    EXPECT_EQ(TypeName::Short("int"), "int");
}

TEST(TypeNameTest, RuntimeNamesMatchCompileTimeNamesForClasses) {
    EXPECT_EQ(TypeName::Of(typeid(OfflineMgr)), TypeName::Of<OfflineMgr>());
    EXPECT_EQ(TypeName::Of(typeid(Outer::Inner)), TypeName::Of<Outer::Inner>());
    EXPECT_EQ(TypeName::Of(typeid(PairOfMgrInt)), TypeName::Of<PairOfMgrInt>());
}

// Each compiler writes its function signatures differently; all must give the bare type.
TEST(TypeNameTest, ExtractReadsEveryCompilersSignatureForm) {
    struct Case {
        std::string_view signature;
        std::string_view type;
    };
    // A ';' ends the type in the first form, while a ']' may belong to it, as in int[3]. The last
    // form loses its class or struct keyword but keeps the blank before the closing '>'.
    const Case cases[] = {
        {"static constexpr std::string_view Tandem::TypeName::Signature() [with T = "
         "Tandem::OfflineMgr; std::string_view = std::basic_string_view<char>]",
         "Tandem::OfflineMgr"},
        {"static std::string_view Tandem::TypeName::Signature() [T = Tandem::OfflineMgr]",
         "Tandem::OfflineMgr"},
        {"static std::string_view Tandem::TypeName::Signature() [T = Tandem::Box<int[3]>]",
         "Tandem::Box<int[3]>"},
        {"class std::basic_string_view<char,struct std::char_traits<char> > __cdecl "
         "Tandem::TypeName::Signature<class Tandem::OfflineMgr>(void)",
         "Tandem::OfflineMgr"},
        {"class std::basic_string_view<char,struct std::char_traits<char> > __cdecl "
         "Tandem::TypeName::Signature<struct Tandem::Pair<int,float> >(void)",
         "Tandem::Pair<int,float> "},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeName::Extract(c.signature), c.type) << c.signature;
}

}  // namespace Tandem::CoreTest
