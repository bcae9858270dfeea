#pragma once
// What the questions tab hears back from the screens it opens (the composer, the question
// details, and the details its search opens): a question was saved (the tab asks for its first
// page when it next shows) or closed (the tab asks for its first page at once). A screen opened
// from elsewhere has no one to tell.
#include <functional>

enum class QuestionChange { Saved, Closed };
using QuestionChanged = std::function<void(QuestionChange)>;
