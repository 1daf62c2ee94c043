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

// A name and ten figures, each closed by "|", with nothing after the eleventh bar, so the whole
// line splits into exactly ten figures and an empty rest.
const std::string kUsdChf =
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|";

// --- Name and figures ----------------------------------------------------------

struct SplitCase {
    const char* tag;
    std::string line;
    std::string name;
    std::vector<std::string> figures;
    // The result of SplitTemplateFigures: true only when ten closed figures were found.
    bool allTen;
    std::string rest; // after the eleventh "|", kept when the template is edited
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, GivesNameAndClosedFigures)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(tmpl::GetTemplateName(c.line), c.name);
    // The vector starts with a stale entry, so each case checks that the split replaces its
    // contents rather than appending to them.
    std::vector<std::string> figures = {"left over"};
    EXPECT_EQ(tmpl::SplitTemplateFigures(c.line, figures), c.allTen);
    EXPECT_EQ(figures, c.figures);
    EXPECT_EQ(tmpl::TemplateLineRest(c.line), c.rest);
}

// A figure counts only once its closing "|" is read. "N|a|b" gives name "N" and the single figure
// "a", with "b" dropped and the result false. Spaces stay as they are, and a line end after the
// last bar ends up in the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLine,
    ::testing::Values(
        SplitCase{
            "default_line",
            kUsdChf,
            "USDCHF: Lot 0.50",
            {"50.0", "2.0", "150", "200", "/1.2732", "0.00025", "-0.00025", "1", "10000", "1000"},
            true,
            ""},
        SplitCase{"ten_empty_figures", "B|||||||||||", "B", std::vector<std::string>(10), true, ""},
        SplitCase{"unclosed_figure_dropped", "N|a|b", "N", {"a"}, false, ""},
        SplitCase{"no_separator_all_name", "just a name", "just a name", {}, false, ""},
        SplitCase{"empty_line", "", "", {}, false, ""},
        SplitCase{"empty_name", "|x|", "", {"x"}, false, ""},
        SplitCase{"name_only", "N|", "N", {}, false, ""},
        SplitCase{"after_eleventh_ignored",
                  "N|1|2|3|4|5|6|7|8|9|10|extra|more|",
                  "N",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                  true,
                  "extra|more|"},
        SplitCase{"line_end_after_last_bar",
                  "N|1|2|3|4|5|6|7|8|9|10|\r",
                  "N",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                  true,
                  "\r"},
        SplitCase{"spaces_kept", " a b |  1 |", " a b ", {"  1 "}, false, ""}),
    qvtest::RowTag());

// --- The list and the chosen index ----------------------------------------------

class TemplateList : public ::testing::Test {
  protected:
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Each line is "T" and its position followed by eleven bars, which is a name and ten
            // empty closed figures. This lets Names() tell the remaining templates apart after a
            // delete.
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
    // Passed by reference to the list functions under test, which write the adjusted chosen index
    // back into it.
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
    // With fewer than two templates, nothing is deleted and false is returned. Otherwise, after
    // the chosen template is removed, the index steps down by one but never below zero: deleting 2
    // of 3 leaves index 1, and deleting 0 of 3 leaves index 0.
    EXPECT_EQ(tmpl::DeleteTemplate(m_list, m_index), c.deleted);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(m_index, c.indexAfter);
}

// An out-of-range index is first brought into the list. Index 7 of 3 deletes the last template and
// leaves 1; index -4 deletes the first and leaves 0.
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
    // The clamped index is both returned and stored back into m_index. Both results are checked,
    // so they must agree.
    EXPECT_EQ(tmpl::ClampTemplateIndex(m_list, m_index), c.expected);
    EXPECT_EQ(m_index, c.expected);
}

// Indexes past the end go to the last template (3 or 100000 of 3 give 2), and negative indexes go
// to 0. An empty list also gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ClampIndex,
                         ::testing::Values(ClampCase{"inside", 3, 1, 1}, ClampCase{"last", 3, 2, 2},
                                           ClampCase{"one_past_end", 3, 3, 2},
                                           ClampCase{"far_past_end", 3, 100000, 2},
                                           ClampCase{"negative", 3, -1, 0},
                                           ClampCase{"empty_list", 0, 5, 0}),
                         qvtest::RowTag());

} // namespace
