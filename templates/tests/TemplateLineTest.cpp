// The template line (name, figures, composition) and the template list with
// its chosen index.
#include "templates/TemplateLine.h"
#include "templates/TemplateList.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string kUsdChf =
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|";

// --- Name and figures ----------------------------------------------------------

struct SplitCase {
    const char* tag;
    std::string line;
    std::string name;
    std::vector<std::string> figures;
    bool allTen;
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, GivesNameAndClosedFigures)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(tmpl::GetTemplateName(c.line), c.name);
    std::vector<std::string> figures = {"left over"};
    EXPECT_EQ(tmpl::SplitTemplateFigures(c.line, figures), c.allTen);
    EXPECT_EQ(figures, c.figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLine,
    ::testing::Values(SplitCase{"default_line",
                                kUsdChf,
                                "USDCHF: Lot 0.50",
                                {"50.0", "2.0", "150", "200", "/1.2732", "0.00025", "-0.00025", "1",
                                 "10000", "1000"},
                                true},
                      SplitCase{"ten_empty_figures", "B|||||||||||", "B",
                                std::vector<std::string>(10), true},
                      SplitCase{"unclosed_figure_dropped", "N|a|b", "N", {"a"}, false},
                      SplitCase{"no_separator_all_name", "just a name", "just a name", {}, false},
                      SplitCase{"empty_line", "", "", {}, false},
                      SplitCase{"empty_name", "|x|", "", {"x"}, false},
                      SplitCase{"name_only", "N|", "N", {}, false},
                      SplitCase{"after_eleventh_ignored",
                                "N|1|2|3|4|5|6|7|8|9|10|extra|more|",
                                "N",
                                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                true},
                      SplitCase{"spaces_kept", " a b |  1 |", " a b ", {"  1 "}, false}),
    qvtest::RowTag());

TEST(ComposeLine, NameAndTenEmptyFiguresGiveElevenSeparators)
{
    EXPECT_EQ(tmpl::ComposeTemplateLine("X", tmpl::TemplateFigures{}), "X|||||||||||");
}

// Any storable name and figures come back from the line unchanged, and the
// line of a split is composed back to itself.
TEST(ComposeLine, RoundTripsStorableParts)
{
    std::mt19937 rng(20040305);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> byte(1, 255);
    const auto part = [&] {
        std::string s;
        for (int n = length(rng); static_cast<int>(s.size()) < n;) {
            const char c = static_cast<char>(byte(rng));
            if (c != '|' && c != '\r' && c != '\n') {
                s += c;
            }
        }
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string name = part();
        tmpl::TemplateFigures figures;
        for (std::string& f : figures) {
            f = part();
        }
        std::string line;
        ASSERT_TRUE(tmpl::TryComposeTemplateLine(name, figures, line));
        EXPECT_EQ(line, tmpl::ComposeTemplateLine(name, figures));
        EXPECT_EQ(tmpl::GetTemplateName(line), name);
        std::vector<std::string> split;
        ASSERT_TRUE(tmpl::SplitTemplateFigures(line, split));
        ASSERT_EQ(split, std::vector<std::string>(figures.begin(), figures.end()));
        tmpl::TemplateFigures again;
        std::copy(split.begin(), split.end(), again.begin());
        EXPECT_EQ(tmpl::ComposeTemplateLine(tmpl::GetTemplateName(line), again), line);
    }
}

struct RefuseCase {
    const char* tag;
    int position; // 0 = name, 1..10 = figure
    std::string text;
};

class RefusePart : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(RefusePart, LeavesTheLineUnwritten)
{
    const RefuseCase& c = GetParam();
    EXPECT_FALSE(tmpl::IsStorableTemplatePart(c.text));
    std::string name = "N";
    tmpl::TemplateFigures figures = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    (c.position == 0 ? name : figures[static_cast<std::size_t>(c.position - 1)]) = c.text;
    std::string line = "unchanged";
    EXPECT_FALSE(tmpl::TryComposeTemplateLine(name, figures, line));
    EXPECT_EQ(line, "unchanged");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusePart,
                         ::testing::Values(RefuseCase{"bar_in_name", 0, "EUR|USD"},
                                           RefuseCase{"bar_alone_in_figure1", 1, "|"},
                                           RefuseCase{"bar_in_figure10", 10, "1000|"},
                                           RefuseCase{"lf_in_name", 0, "a\nb"},
                                           RefuseCase{"crlf_in_figure2", 2, "1\r\n"},
                                           RefuseCase{"lf_in_figure5", 5, "\n"},
                                           RefuseCase{"zero_byte_in_name", 0, "a\0b"s}),
                         qvtest::RowTag());

TEST(StorablePart, AcceptsOrdinaryText)
{
    EXPECT_TRUE(tmpl::IsStorableTemplatePart(""));
    EXPECT_TRUE(tmpl::IsStorableTemplatePart("EURCHF: Leverage 150 \t/1.2432 \xe4\xf6"));
    // A CR without LF after it is read back as it is (a line ends at LF).
    EXPECT_TRUE(tmpl::IsStorableTemplatePart("a\rb\r"));
}

// --- The list and the chosen index ----------------------------------------------

class TemplateList : public ::testing::Test {
  protected:
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_list.push_back("T" + std::to_string(i) + "|||||||||||");
        }
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const std::string& line : m_list) {
            names.push_back(tmpl::GetTemplateName(line));
        }
        return names;
    }
    tmpl::TemplateList m_list;
    int m_index = 0;
};

struct DeleteCase {
    const char* tag;
    int count;
    int index;
    bool deleted;
    std::vector<std::string> names;
    int indexAfter;
};

class DeleteTemplate : public TemplateList, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTemplate, RemovesTheChosenOneAndStepsTheIndex)
{
    const DeleteCase& c = GetParam();
    Fill(c.count);
    m_index = c.index;
    EXPECT_EQ(tmpl::DeleteTemplate(m_list, m_index), c.deleted);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(m_index, c.indexAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTemplate,
    ::testing::Values(DeleteCase{"first_of_three", 3, 0, true, {"T1", "T2"}, 0},
                      DeleteCase{"last_of_three", 3, 2, true, {"T0", "T1"}, 1},
                      DeleteCase{"middle_of_three", 3, 1, true, {"T0", "T2"}, 0},
                      DeleteCase{"only_one_left", 1, 0, false, {"T0"}, 0},
                      DeleteCase{"empty_list", 0, 0, false, {}, 0},
                      // An index past the end names the last template.
                      DeleteCase{"index_past_end", 3, 7, true, {"T0", "T1"}, 1},
                      DeleteCase{"negative_index", 3, -4, true, {"T1", "T2"}, 0}),
    qvtest::RowTag());

struct ClampCase {
    const char* tag;
    int count;
    int index;
    int expected;
};

class ClampIndex : public TemplateList, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampIndex, BringsTheIndexIntoTheList)
{
    const ClampCase& c = GetParam();
    Fill(c.count);
    m_index = c.index;
    EXPECT_EQ(tmpl::ClampTemplateIndex(m_list, m_index), c.expected);
    EXPECT_EQ(m_index, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampIndex,
                         ::testing::Values(ClampCase{"inside", 3, 1, 1}, ClampCase{"last", 3, 2, 2},
                                           ClampCase{"one_past_end", 3, 3, 2},
                                           ClampCase{"far_past_end", 3, 100000, 2},
                                           ClampCase{"negative", 3, -1, 0},
                                           ClampCase{"empty_list", 0, 5, 0}),
                         qvtest::RowTag());

} // namespace
