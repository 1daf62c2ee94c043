// The one way the tests name the rows of a table of cases: every row type has
// a `tag` (a C string or std::string) naming its case, and
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, ::testing::ValuesIn(kRows), qvtest::RowTag());
// gives each row that name.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qvtest {

struct RowTag {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.tag);
    }
};

} // namespace qvtest
