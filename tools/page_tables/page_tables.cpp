// The five pages' control tables and spoken texts as JSON, for tools and
// tests outside C++ (the browser run reads it). The pages, created as the
// program creates them, are driven through their own handlers: so every
// name, coordinate and spoken text comes from the one source the program is
// built from. The back end linked in says what a screen reader hears
// (page_tables.h).
//
// Per page: its frame, every row of its table, and one or more states with,
// per control, its visibility, caption, spoken name and description, and
// the focused control. The main and selection pages have the state "fresh"
// only; an exercise page has "fresh" (opened through the selection page),
// "marked" (checked with no box ticked), and "solved" under a comma and
// under a full stop as the decimal separator.
#include <cstdio>
#include <string>
#include <string_view>

#include "../../app/Unit1.h"
#include "../../app/Unit2.h"
#include "../../app/page_set.h"
#include "../../exercises/Unit3.h"
#include "../../exercises/Unit4.h"
#include "../../exercises/Unit5.h"
#include "../../toolkit/tapplication.h"
#include "page_tables.h"

using namespace toolkit;

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "label";
    case Kind::Button: return "button";
    case Kind::CheckBox: return "checkbox";
    case Kind::RadioButton: return "radio";
    case Kind::Memo: return "memo";
    case Kind::Image: return "image";
    }
    return "?";
}

const char* inkName(Ink ink)
{
    switch (ink) {
    case Ink::PageFont: return "PageFont";
    case Ink::White: return "White";
    case Ink::Yellow: return "Yellow";
    case Ink::Lime: return "Lime";
    case Ink::Red: return "Red";
    case Ink::ButtonText: return "ButtonText";
    case Ink::WindowText: return "WindowText";
    case Ink::Window: return "Window";
    }
    return "?";
}

std::string state(const TForm& form, std::string_view name, std::string_view separator)
{
    std::string out = "{\"state\": " + quoted(name);
    out += ", \"separator\": " + (separator.empty() ? std::string("null") : quoted(separator));
    std::string focused = "null";
    out += ", \"controls\": {";
    bool first = true;
    for (const auto& control : form.controls()) {
        if (control->Focused()) focused = quoted(control->Name());
        out += first ? "\n      " : ",\n      ";
        first = false;
        out += quoted(control->Name()) + ": {\"visible\": " + (control->Visible() ? "true" : "false");
        if (const auto* label = dynamic_cast<const TLabel*>(control.get()))
            out += ", \"caption\": " + quoted(label->Caption());
        if (const auto* box = dynamic_cast<const TCheckBox*>(control.get()))
            out += std::string(", \"checked\": ") + (box->Checked() ? "true" : "false");
        if (const auto* radio = dynamic_cast<const TRadioButton*>(control.get()))
            out += std::string(", \"checked\": ") + (radio->Checked() ? "true" : "false");
        out += ", \"name\": " + quoted(spokenName(*control));
        out += ", \"description\": " + quoted(spokenDescription(*control)) + "}";
    }
    out += "},\n    \"focused\": " + focused + "}";
    return out;
}

std::string table(const TForm& form)
{
    const FormFrame& frame = form.Frame();
    std::string out = "\"frame\": {\"title\": " + quoted(frame.title) + ", \"left\": " + std::to_string(frame.left) +
                      ", \"top\": " + std::to_string(frame.top) + ", \"width\": " + std::to_string(frame.width) +
                      ", \"height\": " + std::to_string(frame.height) + ", \"fontInk\": " + quoted(inkName(frame.fontInk)) +
                      "},\n  \"rows\": [";
    bool first = true;
    for (const ControlRow& row : form.controlTable()) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += "{\"name\": " + quoted(row.name) + ", \"kind\": " + quoted(kindName(row.kind)) +
               ", \"left\": " + std::to_string(row.left) + ", \"top\": " + std::to_string(row.top) +
               ", \"width\": " + std::to_string(row.width) + ", \"height\": " + std::to_string(row.height) +
               ", \"text\": " + quoted(row.text) + ", \"font\": {\"pixels\": " + std::to_string(row.font.pixels) +
               ", \"bold\": " + (row.font.bold ? "true" : "false") + ", \"ink\": " + quoted(inkName(row.font.ink)) +
               "}, \"tabOrder\": " + (row.tabOrder == kNoTab ? std::string("null") : std::to_string(row.tabOrder)) + "}";
    }
    return out + "]";
}

// Opens an exercise page the way the student does: main page, selection
// page, its radio button, "Řešení příkladu".
void open(TRadioButton* radio)
{
    Form1->Button2->Click();
    radio->Click();
    Form2->Button2->Click();
}

void leave(TExerciseForm& page) { page.Button1->Click(); }

void tickCorrectBoxes(TExerciseForm& page)
{
    for (const exercise::ChoiceGroup& group : page.model().description().groups)
        page.control(group.candidates[group.correct - 1].checkBox)->Click();
}

std::string exerciseStates(TExerciseForm& page, TRadioButton* radio)
{
    std::string out;
    open(radio);
    out += state(page, "fresh", "");
    page.Button3->Click();
    out += ",\n    " + state(page, "marked", "");
    leave(page);
    for (const char* separator : {",", "."}) {
        Application->SetDecimalSeparator(separator);
        open(radio);
        tickCorrectBoxes(page);
        page.Button3->Click();
        out += ",\n    " + state(page, "solved", separator);
        leave(page);
    }
    return out;
}

}  // namespace

std::string pageTables()
{
    // Fresh states first: the main and selection pages are seen before any
    // exercise, and nothing afterwards changes them but the radio choice.
    std::string fresh1 = state(*Form1, "fresh", "");
    std::string fresh2 = state(*Form2, "fresh", "");
    std::string states3 = exerciseStates(*Form3, Form2->RadioButton1);
    std::string states4 = exerciseStates(*Form4, Form2->RadioButton2);
    std::string states5 = exerciseStates(*Form5, Form2->RadioButton3);

    const std::pair<const TForm*, const std::string*> pages[] = {
        {Form1, &fresh1}, {Form2, &fresh2}, {Form3, &states3}, {Form4, &states4}, {Form5, &states5}};
    std::string out = "{\"pages\": [";
    bool first = true;
    for (const auto& [form, states] : pages) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"page\": " + quoted(form->Frame().title) + ",\n  " + table(*form) + ",\n  \"states\": [\n    " +
               *states + "]}";
    }
    return out + "]}\n";
}
