#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/figure.h"

// What a user gave a tool, in any front end, and what the tool gives back.

// The question asked, the text of each field and the Index chosen in each
// group of options, all by the names of the tool's description. A field or a
// choice not given reads as empty, or as Index 0.
class ToolForm {
  public:
    explicit ToolForm(std::size_t question = 0) : question_(question) {}

    std::size_t question() const { return question_; }
    void ask(std::size_t question) { question_ = question; }

    void setText(std::string_view field, std::string text);
    void choose(std::string_view choice, int index);

    std::string_view text(std::string_view field) const;
    int choice(std::string_view choice) const;

  private:
    std::size_t question_;
    std::vector<std::pair<std::string, std::string>> texts_;
    std::vector<std::pair<std::string, int>> choices_;
};

// A tool's answer: its lines, or why there are none (a sentence that names
// the value), and the figure it draws, if it draws one for these values.
struct ToolAnswer {
    std::vector<std::string> lines;
    std::string problem;
    std::optional<Figure> figure;
};
