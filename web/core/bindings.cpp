/*
 * Converts between the core's C++ results and JavaScript values for the browser page, and
 * registers the core's calls under JavaScript names. Results go out through the ToPage overloads:
 * texts, numbers and flags become plain values, vectors become arrays, empty optionals become
 * null, and each record becomes an object by walking its Fields function, so nested records
 * recurse through the same overloads. Input comes in through FromPage, which flattens a JavaScript
 * object into a FlatObject of texts and whole numbers before any core call sees it. Each exported
 * function converts its arguments, calls the matching core_api call and converts the result back.
 */
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "language/translation.h"
#include "web/core/core_api.h"

// The core's calls as the browser page sees them: createCore() gives an object
// with languages(), useLanguage(), currentLanguage(), translate(),
// catalogue(), captions(), convert(), scaleMeaning(), answer() and
// figurePdf(). What they take and give are plain JavaScript objects, arrays,
// texts and numbers, and the PDF's bytes; no JSON is read or written here.
namespace {

using emscripten::val;

// ---- From the core to the page

val ToPage(const std::string& text) {
    return val(text);
}
val ToPage(int number) {
    return val(number);
}
val ToPage(double number) {
    return val(number);
}
val ToPage(bool flag) {
    return val(flag);
}

// Declared ahead of the record overload so that a record's vector and optional members find these
// overloads when that overload's body is instantiated; the definitions follow it.
template <typename Value>
val ToPage(const std::vector<Value>& values);
template <typename Value>
val ToPage(const std::optional<Value>& value);

// Each record as an object with a member per field; `Fields` names them.
template <typename Record>
val ToPage(const Record& record) requires requires {
    // The constraint keeps this overload to types that have a Fields function, so plain texts and
    // numbers never reach it.
    Fields(record, [](const char*, const auto&) {});
}
{
    val object = val::object();
    // Each visited field becomes a member under the name Fields gives it, its value converted by
    // the ToPage overload for that field's type.
    Fields(record,
           [&object](const char* name, const auto& member) { object.set(name, ToPage(member)); });
    return object;
}

template <typename Value>
val ToPage(const std::vector<Value>& values) {
    // Elements are pushed in the vector's order, so an empty vector gives an empty array, never
    // null.
    val array = val::array();
    for (const Value& value : values) {
        array.call<void>("push", ToPage(value));
    }
    return array;
}

template <typename Value>
val ToPage(const std::optional<Value>& value) {
    // An empty optional becomes null rather than undefined, so the member is still present on the
    // object the page receives.
    return value ? ToPage(*value) : val::null();
}

// Each Fields function lists a record's members under the names the page reads; a field left out
// here never reaches the page, and a renamed one reaches it only under the new name.
template <typename Visit>
void Fields(const BoxFacts& box, Visit&& visit) {
    visit("control", box.control);
    visit("label", box.label);
    visit("labelControl", box.labelControl);
    visit("spoken", box.spoken);
    visit("entries", box.entries);
    visit("shownEntries", box.shownEntries);
    visit("selected", box.selected);
}

template <typename Visit>
void Fields(const OptionFacts& option, Visit&& visit) {
    visit("index", option.index);
    visit("caption", option.caption);
    visit("family", option.family);
    visit("spoken", option.spoken);
}

template <typename Visit>
void Fields(const CustomBoxFacts& box, Visit&& visit) {
    visit("control", box.control);
    visit("label", box.label);
    visit("spoken", box.spoken);
    visit("hint", box.hint);
}

template <typename Visit>
void Fields(const GroupFacts& group, Visit&& visit) {
    visit("array", group.array);
    visit("legend", group.legend);
    visit("legendControl", group.legendControl);
    visit("options", group.options);
    visit("selected", group.selected);
    visit("customBox", group.customBox);
}

template <typename Visit>
void Fields(const NoteFacts& note, Visit&& visit) {
    visit("control", note.control);
    visit("text", note.text);
}

template <typename Visit>
void Fields(const PageFacts& page, Visit&& visit) {
    visit("index", page.index);
    visit("name", page.name);
    visit("formerAddresses", page.formerAddresses);
    visit("tab", page.tab);
    visit("boxes", page.boxes);
    visit("groups", page.groups);
    visit("notes", page.notes);
    visit("convert", page.convert);
    visit("convertCaption", page.convertCaption);
    visit("result", page.result);
    visit("resultSpoken", page.resultSpoken);
}

template <typename Visit>
void Fields(const FieldFacts& field, Visit&& visit) {
    visit("control", field.control);
    visit("label", field.label);
    visit("labelControl", field.labelControl);
    visit("spoken", field.spoken);
    visit("scale", field.scale);
    visit("meaning", field.meaning);
    visit("units", field.units);
    visit("start", field.start);
    visit("help", field.help);
    visit("onlyWhileChoice", field.onlyWhileChoice);
    visit("onlyWhileIndex", field.onlyWhileIndex);
}

template <typename Visit>
void Fields(const ChoiceFacts& choice, Visit&& visit) {
    visit("control", choice.control);
    visit("legend", choice.legend);
    visit("frame", choice.frame);
    visit("options", choice.options);
    visit("start", choice.start);
    visit("beside", choice.beside);
}

template <typename Visit>
void Fields(const QuestionFacts& question, Visit&& visit) {
    visit("caption", question.caption);
    visit("reads", question.reads);
}

template <typename Visit>
void Fields(const ButtonFacts& button, Visit&& visit) {
    visit("control", button.control);
    visit("caption", button.caption);
    visit("tip", button.tip);
}

template <typename Visit>
void Fields(const ToolFacts& tool, Visit&& visit) {
    visit("name", tool.name);
    visit("formerAddresses", tool.formerAddresses);
    visit("caption", tool.caption);
    visit("questionChoice", tool.questionChoice);
    visit("questionLegend", tool.questionLegend);
    visit("questions", tool.questions);
    visit("fields", tool.fields);
    visit("choices", tool.choices);
    visit("asTyped", tool.asTyped);
    visit("buttons", tool.buttons);
    visit("result", tool.result);
    visit("resultLabel", tool.resultLabel);
    visit("resultSpoken", tool.resultSpoken);
    visit("figure", tool.figure);
    visit("figureSpoken", tool.figureSpoken);
    visit("paper", tool.paper);
    visit("fileName", tool.fileName);
    visit("scales", tool.scales);
}

template <typename Visit>
void Fields(const LanguageFacts& language, Visit&& visit) {
    visit("code", language.code);
    visit("name", language.name);
}

template <typename Visit>
void Fields(const Catalogue& catalogue, Visit&& visit) {
    visit("version", catalogue.version);
    visit("title", catalogue.title);
    visit("pages", catalogue.pages);
    visit("tools", catalogue.tools);
}

template <typename Visit>
void Fields(const CaptionFacts& caption, Visit&& visit) {
    visit("control", caption.control);
    visit("text", caption.text);
}

template <typename Visit>
void Fields(const BoxProblem& problem, Visit&& visit) {
    visit("control", problem.control);
    visit("message", problem.message);
}

template <typename Visit>
void Fields(const PageConversion& conversion, Visit&& visit) {
    visit("result", conversion.result);
    visit("problems", conversion.problems);
    visit("reason", conversion.reason);
}

template <typename Visit>
void Fields(const FigureShown& figure, Visit&& visit) {
    visit("title", figure.title);
    visit("width", figure.width);
    visit("height", figure.height);
    visit("svg", figure.svg);
}

template <typename Visit>
void Fields(const ToolReply& reply, Visit&& visit) {
    // problem is always sent, even as an empty text, while figure is null when the tool drew
    // nothing.
    visit("lines", reply.lines);
    visit("problem", reply.problem);
    visit("figure", reply.figure);
}

// ---- From the page to the core

// An object's own members as texts and whole numbers; a member of any other
// kind (a fraction, an object, a flag) comes as an empty text, which no
// choice and no box takes.
bool IsObject(const val& value) {
    // JavaScript's typeof gives "object" for null as well, so null is ruled out separately; arrays
    // pass as objects.
    return value.typeOf().as<std::string>() == "object" && !value.isNull();
}

bool IsWholeNumber(const val& value) {
    // Number.isSafeInteger rejects fractions, NaN, infinities and integers beyond 2^53−1, so 2.5
    // or 1e20 is no whole number while 3 is, and the conversion through double below is exact.
    return value.isNumber() && val::global("Number").call<bool>("isSafeInteger", value);
}

// The member of an object; undefined for anything that is no object.
val MemberOf(const val& object, const char* name) {
    // Null and undefined, whose members JavaScript cannot read, give undefined here, which
    // FromPage then turns into an empty FlatObject and QuestionOf into 0.
    return IsObject(object) ? object[name] : val::undefined();
}

FlatObject FromPage(const val& object) {
    FlatObject flat;
    // Anything that is no object (undefined, null, a text) gives an empty FlatObject, so a missing
    // texts or choices member reads as no texts and no choices.
    if (!IsObject(object)) {
        return flat;
    }
    // Object.entries lists the object's own enumerable members as [name, value] pairs; inherited
    // members are left out.
    const val entries = val::global("Object").call<val>("entries", object);
    const int count = entries["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val entry = entries[i];
        const std::string name = entry[0].as<std::string>();
        const val member = entry[1];
        if (member.isString()) {
            flat[name] = member.as<std::string>();
        } else if (IsWholeNumber(member)) {
            // A safe integer converts exactly through double, so 42 arrives as 42LL.
            flat[name] = static_cast<long long>(member.as<double>());
        } else {
            flat[name] = std::string();
        }
    }
    return flat;
}

long long QuestionOf(const val& form) {
    const val question = MemberOf(form, "question");
    // A missing question, or one that is a fraction or a text, asks question 0.
    return IsWholeNumber(question) ? static_cast<long long>(question.as<double>()) : 0;
}

val LanguagesOfPage() {
    return ToPage(LanguagesCall());
}

void Speak(const std::string& code) {
    UseLanguage(code);
}

std::string Spoken() {
    // The language code comes as a view and is copied into a std::string, the text type embind
    // turns into a JavaScript string.
    return std::string(CurrentLanguage());
}

// One of the page's own texts in the language in use.
std::string PageText(const std::string& english) {
    return std::string(Translate(english));
}

val CatalogueOfPage() {
    return ToPage(CatalogueCall());
}

// page is the tab number; a page out of range, or choices the page cannot use, gives an empty
// array because CaptionsCall then returns nothing.
val Captions(int page, const val& choices) {
    return ToPage(CaptionsCall(page, FromPage(choices)));
}

val Convert(int page, const val& choices, const val& texts) {
    return ToPage(ConvertCall(page, FromPage(choices), FromPage(texts)));
}

std::string Meaning(const std::string& typed) {
    return ScaleMeaningCall(typed);
}

// form: {question, texts: {control: text}, choices: {control: Index}}.
val Answer(const std::string& tool, const val& form) {
    // texts and choices are read from the form's own members; a form without them passes empty
    // objects.
    return ToPage(AnswerCall(tool, QuestionOf(form), FromPage(MemberOf(form, "texts")),
                             FromPage(MemberOf(form, "choices"))));
}

val FigurePdf(const std::string& tool, const val& form) {
    const std::string pdf = FigurePdfCall(tool, QuestionOf(form), FromPage(MemberOf(form, "texts")),
                                          FromPage(MemberOf(form, "choices")));
    // typed_memory_view only views the bytes inside the module's memory, and pdf is destroyed on
    // return, so the bytes are copied into a Uint8Array the page owns; no figure gives an empty
    // array.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(pdf.size(),
                                            reinterpret_cast<const unsigned char*>(pdf.data())))
        .call<val>("slice");
}

}  // namespace

// Each JavaScript name on the left is the one the page must call; the function on the right is the
// wrapper above that converts for it.
EMSCRIPTEN_BINDINGS(drubin_core) {
    emscripten::function("languages", &LanguagesOfPage);
    emscripten::function("useLanguage", &Speak);
    emscripten::function("currentLanguage", &Spoken);
    emscripten::function("translate", &PageText);
    emscripten::function("catalogue", &CatalogueOfPage);
    emscripten::function("captions", &Captions);
    emscripten::function("convert", &Convert);
    emscripten::function("scaleMeaning", &Meaning);
    emscripten::function("answer", &Answer);
    emscripten::function("figurePdf", &FigurePdf);
}
