/*
 * Reads the curriculum text line by line into a tree of categories, sections and rows. A section
 * joins the last category and a row the last section, so the order of the lines carries the
 * structure. The helpers throw without a position; parseCurriculum catches that and adds the line
 * number.
 */
#include "content/curriculum/curriculum.h"

#include "content/movie/content_error.h"

#include <algorithm>
#include <sstream>

namespace zunto::content {
namespace {

void addCategory(Curriculum& curriculum, const std::string& rest)
{
    Curriculum::Category category;
    // With one word on the line the second read fails and leaves the strip empty, which means no
    // strip.
    std::istringstream{rest} >> category.key >> category.strip;
    if (std::ranges::count(curriculum.categories, category.key, &Curriculum::Category::key) > 0)
        throw ContentError{"the category {} is there twice", category.key};
    curriculum.categories.push_back(std::move(category));
}

// Each place holds its own mark or a dash: "P-1" gives true, false, true. The length is tested
// before the index, so a shorter word throws instead of being read past its end.
Curriculum::Row rowOf(const std::string& grades, std::string pattern, int line)
{
    constexpr std::string_view marks = "PK1";
    Curriculum::Row row{.pattern = std::move(pattern), .line = line};
    for (std::size_t grade = 0; grade < marks.size(); ++grade) {
        if (grades.size() != marks.size() || (grades[grade] != marks[grade] && grades[grade] != '-'))
            throw ContentError{"\"{}\" is neither a keyword nor a list of grades", grades};
        row.grades[grade] = grades[grade] != '-';
    }
    return row;
}

void readLine(Curriculum& curriculum, const std::string& keyword, const std::string& rest, int line)
{
    if (keyword == "category")
        return addCategory(curriculum, rest);
    if (curriculum.categories.empty())
        throw ContentError{"no category has begun"};
    auto& sections = curriculum.categories.back().sections;
    if (keyword == "letters") {
        sections.emplace_back();
    } else if (keyword == "section") {
        // Four commas part five titles. They also keep the titles from being empty, which would
        // make byLetter take this for a run of letters.
        if (std::ranges::count(rest, ',') != 4)
            throw ContentError{"\"{}\" is not a title in five languages", rest};
        if (std::ranges::count(sections, rest, &Curriculum::Section::titles) > 0)
            throw ContentError{"the section \"{}\" is there twice", rest};
        sections.push_back({rest});
    } else if (sections.empty()) {
        throw ContentError{"no section has begun"};
    } else {
        sections.back().rows.push_back(rowOf(keyword, rest, line));
    }
}

} // namespace

Curriculum parseCurriculum(std::string_view text)
{
    Curriculum curriculum;
    std::istringstream lines{std::string{text}};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased and the keyword stays empty.
        std::istringstream words{line.erase(line.find_last_not_of(" \t\r") + 1)};
        std::string keyword;
        std::string rest;
        std::getline(words >> keyword >> std::ws, rest);
        try {
            if (!keyword.empty() && !keyword.starts_with('#'))
                readLine(curriculum, keyword, rest, number);
        } catch (const ContentError& error) {
            throw ContentError{"curriculum, line {}: {}", number, error.what()};
        }
    }
    return curriculum;
}

} // namespace zunto::content
