// The information program's facts, shared by its platforms: the records of what it learns, the
// rows of facts it says in both forms (text and JSON), the registry's counts and the writers.
// Each platform's file gathers its own facts and says them through these.
#pragma once

#include <QuendrilGL/OpenGL.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace Info {

extern const char* const ProgramName;

struct EntryGroup {
  std::string name;
  int total;
  int set;
  std::vector<const char*> missing;
};

struct Flag {
  const char* name;
  bool value;
};

// A text from the driver, which may answer null instead.
struct DriverText {
  bool present;
  std::string text;
};

// An implementation limit: the number of values glGetIntegerv gives for it, the version from
// which it exists, and whether the core profile removed it.
struct Limit {
  const char* name;
  GLenum value;
  int count;
  int sinceMajor;
  int sinceMinor;
  bool compatibilityOnly;
};

struct LimitValue {
  const char* name;
  std::vector<int> values;
};

// What LoadGLFunctions made ready, read with the context current again after everything above.
struct ListedExtension {
  std::string name;
  // Whether the layer's registry knows the name, and then its functions.
  bool known;
  EntryGroup functions;
};

struct ExtensionList {
  // Where the list came from; null when nothing gives one.
  const char* source;
  std::string text;
  std::vector<ListedExtension> listed;
  // Why the names read are not all the driver counts; empty when they are.
  std::string cut;
};

struct NamedFlag {
  std::string name;
  bool value;
};

// How a fact stands in the text: "label: value", "label value" (a flag), or lines of its own.
enum LineForm { Labelled, Worded, OwnLines };

// One fact the program prints, in both forms. In the text it stands in its section (none: not in
// the text), under its label (none: not in this run's text). In the JSON document it is the
// member Key of the document's member Object (none: not in the document): "" is the object's
// whole value, "name[]" one element of the array "name" ("[]" of the object itself), "name.key"
// a member of the object "name"; an element with no value only makes its array.
struct Fact {
  std::string Section;
  std::string Label;
  std::string Text;
  LineForm Form;
  std::string Object;
  std::string Key;
  std::string Json;
};

extern std::vector<Fact> Facts;

std::string Printable(const std::string& text);
std::string Printable(const DriverText& text);

DriverText Answered(const GLubyte* text);
DriverText DriverString(GLenum name);
DriverText GLUString(GLenum name);
bool Failed(const OpenGL::GLFailure& record);

void NoteEntry(EntryGroup& group, const char* name, bool set);
int Integer(GLenum name);
std::vector<LimitValue> ReadLimits(int major, int minor, bool core);
EntryGroup VersionCommands(const std::string& name, unsigned version);
void NoteListedName(ExtensionList& list, const std::string& name, const char* family);
void NoteListedNames(ExtensionList& list, const std::string& text, const char* family);
void ReadGLExtensionList(ExtensionList& list);

std::string NameList(const std::vector<const char*>& names);
const char* YesNo(bool value);
std::string Known(int value, bool boolean);
std::string Format(const char* format, ...);

// Each platform's own: how its texts become JSON's Unicode.
std::string JsonString(const std::string& text);
std::string JsonString(const DriverText& text);
std::string JsonText(const char* text);
std::string JsonBoolean(bool value);
std::string JsonNames(const std::vector<const char*>& names);

void Say(const std::string& section, const std::string& label, const std::string& text,
         const std::string& object, const std::string& key, const std::string& json);
void SayFlag(const std::string& section, const std::string& object, const std::string& name,
             bool value);
void SayLines(const std::string& section, const std::string& lines, const std::string& object,
              const std::string& key, const std::string& json);
void SayJson(const std::string& object, const std::string& key, const std::string& json);
void SayText(const std::string& section, const std::string& label, const std::string& text);
std::string GroupLines(const EntryGroup& group, const char* verb);
std::string GroupJson(const EntryGroup& group, const char* countKey, const char* missingKey);
void SayGroup(const std::string& section, const EntryGroup& group, const char* verb,
              const std::string& object, const std::string& key, const char* countKey,
              const char* missingKey);
void SayLimits(const char* profile, const std::vector<LimitValue>& limits,
               const std::string& object);
// A list's text is said under textLabel; null: the list has no text of its own, only its names.
void SayExtensionList(const char* section, const char* object, const ExtensionList& list,
                      const char* textLabel);

void PrintText();
void PrintJson();
bool OutputWritten();

} // namespace Info
