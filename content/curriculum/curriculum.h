#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zunto::content {

inline constexpr std::array<std::string_view, 3> gradeNames{"preK", "kinderGarten", "grade1"};

/// The table of curriculum.txt, whose head explains it.
struct Curriculum {
    struct Row {
        std::array<bool, gradeNames.size()> grades{};
        std::string pattern;
        int line = 0;
    };
    struct Section {
        std::string titles; ///< Empty for the run of sections that has one for each letter.
        std::vector<Row> rows;

        bool byLetter() const { return titles.empty(); }
    };
    struct Category {
        std::string key;
        std::string strip; ///< The name of its letter strip, if it has one.
        std::vector<Section> sections;
    };

    std::vector<Category> categories;
};

/// Throws `ContentError`, with the number of the line that is wrong.
Curriculum parseCurriculum(std::string_view text);

} // namespace zunto::content
