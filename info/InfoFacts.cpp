/*
 * Gathers what the GL layer and the driver report into one ordered list, Facts, and prints that
 * list as text or as JSON. The reading functions fill small structures such as EntryGroup and
 * ExtensionList; the Say functions turn these into facts that carry a text form, a finished JSON
 * form or both; PrintText and PrintJson then walk the list and skip the facts that lack their
 * form. The order of the Say calls is the order of the output, and related facts must be added
 * next to each other to share a heading or an array. OutputWritten comes after printing, since it
 * flushes and reports failed writes.
 */
#include "InfoFacts.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace Info {

const char* const ProgramName = "QuendrilGLInfo";

// Appended to by the Say functions. The printing functions hold pointers into its elements, so
// nothing may be added while they run.
std::vector<Fact> Facts;

// The columns after the enum are how many integers it answers with, the major and minor version it
// exists from, and whether a core profile lacks it: "1, 1, 2, false" is one number, from 1.2, in
// both profiles. ReadLimits has room for two integers, so a row with more needs a larger array
// there.
const Limit Limits[] = {
    {"GL_MAX_TEXTURE_SIZE", GL_MAX_TEXTURE_SIZE, 1, 1, 0, false},
    {"GL_MAX_VIEWPORT_DIMS", GL_MAX_VIEWPORT_DIMS, 2, 1, 0, false},
    {"GL_MAX_LIGHTS", GL_MAX_LIGHTS, 1, 1, 0, true},
    {"GL_MAX_CLIP_PLANES", GL_MAX_CLIP_PLANES, 1, 1, 0, true},
    {"GL_MAX_MODELVIEW_STACK_DEPTH", GL_MAX_MODELVIEW_STACK_DEPTH, 1, 1, 0, true},
    {"GL_MAX_ATTRIB_STACK_DEPTH", GL_MAX_ATTRIB_STACK_DEPTH, 1, 1, 0, true},
    {"GL_MAX_3D_TEXTURE_SIZE", GL_MAX_3D_TEXTURE_SIZE, 1, 1, 2, false},
    {"GL_MAX_ELEMENTS_VERTICES", GL_MAX_ELEMENTS_VERTICES, 1, 1, 2, false},
    {"GL_MAX_ELEMENTS_INDICES", GL_MAX_ELEMENTS_INDICES, 1, 1, 2, false},
    {"GL_MAX_CUBE_MAP_TEXTURE_SIZE", GL_MAX_CUBE_MAP_TEXTURE_SIZE, 1, 1, 3, false},
    {"GL_MAX_TEXTURE_UNITS", GL_MAX_TEXTURE_UNITS, 1, 1, 3, true},
    {"GL_MAX_VERTEX_ATTRIBS", GL_MAX_VERTEX_ATTRIBS, 1, 2, 0, false},
    {"GL_MAX_TEXTURE_IMAGE_UNITS", GL_MAX_TEXTURE_IMAGE_UNITS, 1, 2, 0, false},
    {"GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 1, 2, 0, false},
    {"GL_MAX_VERTEX_UNIFORM_COMPONENTS", GL_MAX_VERTEX_UNIFORM_COMPONENTS, 1, 2, 0, false},
    {"GL_MAX_FRAGMENT_UNIFORM_COMPONENTS", GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, 1, 2, 0, false},
    {"GL_MAX_DRAW_BUFFERS", GL_MAX_DRAW_BUFFERS, 1, 2, 0, false},
    {"GL_MAX_SAMPLES", GL_MAX_SAMPLES, 1, 3, 0, false},
    {"GL_MAX_RENDERBUFFER_SIZE", GL_MAX_RENDERBUFFER_SIZE, 1, 3, 0, false},
    {"GL_MAX_COLOR_ATTACHMENTS", GL_MAX_COLOR_ATTACHMENTS, 1, 3, 0, false},
    {"GL_MAX_ARRAY_TEXTURE_LAYERS", GL_MAX_ARRAY_TEXTURE_LAYERS, 1, 3, 0, false},
    {"GL_MAX_CLIP_DISTANCES", GL_MAX_CLIP_DISTANCES, 1, 3, 0, false},
    {"GL_MAX_UNIFORM_BLOCK_SIZE", GL_MAX_UNIFORM_BLOCK_SIZE, 1, 3, 1, false},
    {"GL_MAX_UNIFORM_BUFFER_BINDINGS", GL_MAX_UNIFORM_BUFFER_BINDINGS, 1, 3, 1, false},
    {"GL_MAX_TEXTURE_BUFFER_SIZE", GL_MAX_TEXTURE_BUFFER_SIZE, 1, 3, 1, false},
    {"GL_MAX_GEOMETRY_OUTPUT_VERTICES", GL_MAX_GEOMETRY_OUTPUT_VERTICES, 1, 3, 2, false},
    {"GL_MAX_TESS_GEN_LEVEL", GL_MAX_TESS_GEN_LEVEL, 1, 4, 0, false},
    {"GL_MAX_VERTEX_ATTRIB_BINDINGS", GL_MAX_VERTEX_ATTRIB_BINDINGS, 1, 4, 3, false},
    {"GL_MAX_COMPUTE_SHARED_MEMORY_SIZE", GL_MAX_COMPUTE_SHARED_MEMORY_SIZE, 1, 4, 3, false},
};

// A text on one line of its own that puts no control byte on the terminal: each is written as
// \xNN.
std::string Printable(const std::string& text) {
  std::string printable;
  for (const char character : text) {
    // Through unsigned char, since a plain char may be signed: byte 0xc3 of a UTF-8 name would be
    // negative, pass the test for less than 0x20 and be escaped. Bytes from 0x80 up thus stay as
    // they are, while a line feed becomes \x0a.
    const unsigned char byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      printable += escape;
    } else {
      printable += character;
    }
  }
  return printable;
}

// A driver's null stays distinct from an empty string, which prints as nothing.
std::string Printable(const DriverText& text) {
  return text.present ? Printable(text.text) : std::string("(null)");
}

DriverText Answered(const GLubyte* text) {
  return {text != nullptr, text ? reinterpret_cast<const char*>(text) : ""};
}

// The function variable is null while no library is loaded; that case reads the same as a driver
// that answers null.
DriverText DriverString(GLenum name) {
  return OpenGL::glGetString ? Answered(OpenGL::glGetString(name)) : DriverText{false, {}};
}

DriverText GLUString(GLenum name) {
  return OpenGL::gluGetString ? Answered(OpenGL::gluGetString(name)) : DriverText{false, {}};
}

// ExtensionListCut is a note on an operation that succeeded, which ActivateGLContext may leave
// from the LoadGLFunctions it runs.
bool Failed(const OpenGL::GLFailure& record) {
  return record.Kind != OpenGL::NoFailure && record.Kind != OpenGL::ExtensionListCut;
}

// Keeps total equal to set plus the size of missing. The name's pointer is stored, not its
// characters, so the name must outlive the group.
void NoteEntry(EntryGroup& group, const char* name, bool set) {
  ++group.total;
  if (set) {
    ++group.set;
  } else {
    group.missing.push_back(name);
  }
}

int Integer(GLenum name) {
  // GL writes nothing for a name it rejects, so 0 stands both for that and for a missing
  // glGetIntegerv.
  GLint value = 0;
  if (OpenGL::glGetIntegerv) {
    OpenGL::glGetIntegerv(name, &value);
  }
  return value;
}

// The limits that exist in the current context, of this version and profile.
std::vector<LimitValue> ReadLimits(int major, int minor, bool core) {
  std::vector<LimitValue> read;
  for (const Limit& limit : Limits) {
    // NOTE: compared as pairs; a driver's version text may give any number.
    const bool exists =
        major > limit.sinceMajor || (major == limit.sinceMajor && minor >= limit.sinceMinor);
    if (!exists || (core && limit.compatibilityOnly)) {
      continue;
    }
    // Zeroed so that a query GL rejects reads as 0; the row's count then decides how many of the
    // two are kept.
    GLint values[2] = {};
    if (OpenGL::glGetIntegerv) {
      OpenGL::glGetIntegerv(limit.value, values);
    }
    read.push_back({limit.name, std::vector<int>(values, values + limit.count)});
  }
  return read;
}

EntryGroup VersionCommands(const std::string& name, unsigned version) {
  // The commands are judged as they stand at this moment; a context activated later does not
  // change the counts.
  EntryGroup counted = {name, 0, 0, {}};
  for (unsigned at = 0; at < OpenGL::GLVersionCommandCount(version); ++at) {
    const char* command = OpenGL::GLVersionCommandName(version, at);
    NoteEntry(counted, command, OpenGL::GLCommandSet(command));
  }
  return counted;
}

// A listed name with its functions when the layer knows it as one of this family's.
void NoteListedName(ExtensionList& list, const std::string& name, const char* family) {
  // The inner group repeats the name because GroupLines prints a group by its own name. A name
  // that is not known keeps the zero counts.
  ListedExtension entry = {name, false, {name, 0, 0, {}}};
  // rfind from position 0 tests for a prefix: "WGL_ARB_pixel_format" fails for "GL_", though it
  // contains that text at index 1.
  entry.known = OpenGL::KnownExtension(name.c_str()) && name.rfind(family, 0) == 0;
  if (entry.known) {
    for (unsigned at = 0; at < OpenGL::ExtensionCommandCount(name.c_str()); ++at) {
      const char* command = OpenGL::ExtensionCommandName(name.c_str(), at);
      NoteEntry(entry.functions, command, OpenGL::GLCommandSet(command));
    }
  }
  list.listed.push_back(entry);
}

// Splits at spaces, with no empty names for doubled or trailing ones: in "GL_A  GL_B " the names
// begin at 0 and 6, the second space at 5 is passed over, and begin ends at 11, the text's size.
void NoteListedNames(ExtensionList& list, const std::string& text, const char* family) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t space = text.find(' ', begin);
    if (space == std::string::npos) {
      // The last name may have no space after it; begin then becomes one more than the size, which
      // ends the loop.
      space = text.size();
    }
    if (space > begin) {
      NoteListedName(list, text.substr(begin, space - begin), family);
    }
    begin = space + 1;
  }
}

// As LoadGLFunctions read it, which the layer's view of the registry tells.
void ReadGLExtensionList(ExtensionList& list) {
  int count = -1;
  // Stays -1 when no index lacked a name. A gap is tested first below, so it is the reason given
  // even when the count is also over the limit.
  int missingAt = -1;
  const char* names = OpenGL::CurrentGLExtensionNames(list.source, count, missingAt);
  NoteListedNames(list, names ? names : "", "GL_");
  if (missingAt >= 0) {
    list.cut = "glGetStringi gave no name at index " + std::to_string(missingAt) + " of the " +
               std::to_string(count) + " the driver lists";
  } else if (count > OpenGL::MostGLExtensionNames) {
    list.cut = "the driver lists " + std::to_string(count) + " names; only the first " +
               std::to_string(OpenGL::MostGLExtensionNames) + " are read";
  }
}

std::string NameList(const std::vector<const char*>& names) {
  std::string list;
  for (const char* name : names) {
    if (!list.empty()) {
      list += ' ';
    }
    list += name;
  }
  return list;
}

const char* YesNo(bool value) {
  return value ? "yes" : "no";
}

// -1: the driver does not say.
std::string Known(int value, bool boolean) {
  // The negative test comes before the boolean one, else -1 would read as "yes". 8 as a number
  // gives "8", and 1 as a boolean gives "yes".
  return value < 0 ? "-" : boolean ? YesNo(value != 0) : std::to_string(value);
}

std::string Format(const char* format, ...) {
  // Longer results are cut to 511 characters, so text of unbounded length, such as a list of
  // missing names, is appended outside this function.
  char line[512];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return line;
}

// An absent text is the bare word null, while an empty one is a quoted empty string.
std::string JsonString(const DriverText& text) {
  return text.present ? JsonString(text.text) : std::string("null");
}

std::string JsonText(const char* text) {
  return text ? JsonString(text) : std::string("null");
}

std::string JsonBoolean(bool value) {
  return value ? "true" : "false";
}

std::string JsonNames(const std::vector<const char*>& names) {
  std::string json = "[";
  for (std::size_t index = 0; index < names.size(); ++index) {
    json += (index ? ", " : "") + JsonString(names[index]);
  }
  return json + "]";
}

// The json argument goes into the output verbatim, so it must already be valid JSON. An empty
// label keeps the fact out of the text, and an empty object keeps it out of the JSON.
void Say(const std::string& section, const std::string& label, const std::string& text,
         const std::string& object, const std::string& key, const std::string& json) {
  Facts.push_back({section, label, text, Labelled, object, key, json});
}

void SayFlag(const std::string& section, const std::string& object, const std::string& name,
             bool value) {
  // The name serves as both label and JSON key; Worded prints "name yes", without the colon of a
  // labelled fact.
  Facts.push_back({section, name, YesNo(value), Worded, object, name, JsonBoolean(value)});
}

// PrintText writes the lines as they are, so they must bring their own line ends, the last one
// included.
void SayLines(const std::string& section, const std::string& lines, const std::string& object,
              const std::string& key, const std::string& json) {
  Facts.push_back({section, "", lines, OwnLines, object, key, json});
}

void SayJson(const std::string& object, const std::string& key, const std::string& json) {
  Facts.push_back({"", "", "", Labelled, object, key, json});
}

void SayText(const std::string& section, const std::string& label, const std::string& text) {
  Facts.push_back({section, label, text, Labelled, "", "", ""});
}

// With verb "set", three of four commands set gives "NAME: 3 of 4 set" and then "NAME not set: "
// with the fourth; the second line is left out when nothing is missing.
std::string GroupLines(const EntryGroup& group, const char* verb) {
  std::string lines = Format("%s: %d of %d %s\n", group.name.c_str(), group.set, group.total, verb);
  if (!group.missing.empty()) {
    lines += group.name + " not " + verb + ": " + NameList(group.missing) + "\n";
  }
  return lines;
}

// The two keys are not escaped, so they must be plain words; the group's name is.
std::string GroupJson(const EntryGroup& group, const char* countKey, const char* missingKey) {
  return "{\"name\": " + JsonString(group.name) + ", \"total\": " + std::to_string(group.total) +
         ", \"" + countKey + "\": " + std::to_string(group.set) + ", \"" + missingKey +
         "\": " + JsonNames(group.missing) + "}";
}

void SayGroup(const std::string& section, const EntryGroup& group, const char* verb,
              const std::string& object, const std::string& key, const char* countKey,
              const char* missingKey) {
  SayLines(section, GroupLines(group, verb), object, key, GroupJson(group, countKey, missingKey));
}

// Each limit's name with its numbers; in JSON one number, or a list of them.
void SayLimits(const char* profile, const std::vector<LimitValue>& limits,
               const std::string& object) {
  std::string lines;
  std::string json = "{";
  for (std::size_t index = 0; index < limits.size(); ++index) {
    const std::vector<int>& values = limits[index].values;
    lines += limits[index].name + std::string(":");
    json += std::string(index ? ", " : "") + JsonString(limits[index].name) + ": ";
    // GL_MAX_VIEWPORT_DIMS, with two numbers, becomes a list such as [16384, 16384]; a limit with
    // one number has no brackets.
    json += values.size() == 1 ? "" : "[";
    for (std::size_t at = 0; at < values.size(); ++at) {
      lines += " " + std::to_string(values[at]);
      json += (at ? ", " : "") + std::to_string(values[at]);
    }
    json += values.size() == 1 ? "" : "]";
    lines += "\n";
  }
  SayLines(std::string("Limits (") + profile + ")", lines, object, "limits", json + "}");
}

// A non-null textLabel adds the raw text; a null one adds the reason the list was cut instead.
void SayExtensionList(const char* section, const char* object, const ExtensionList& list,
                      const char* textLabel) {
  const bool withText = textLabel != nullptr;
  if (withText) {
    // Without a source the empty label hides the line from the text, while the JSON still has the
    // key, as null.
    Say(section, list.source ? textLabel : "", Printable(list.text), object, "text",
        list.source ? JsonString(list.text) : "null");
  }
  Say(section, "source", list.source ? list.source : "none", object, "source",
      JsonText(list.source));
  SayText(section, "listed", std::to_string(list.listed.size()));
  if (!withText) {
    Say(section, list.cut.empty() ? "" : "cut", list.cut, object, "cut",
        list.cut.empty() ? "null" : JsonString(list.cut));
  }
  std::size_t known = 0;
  for (const ListedExtension& entry : list.listed) {
    known += entry.known;
  }
  SayText(section, "in the registry", std::to_string(known));
  // Opens the array without adding an element, so a list with no names is [] in the JSON rather
  // than an absent key. The elements must follow directly, since JsonMembers joins only
  // neighbouring facts.
  SayJson(object, "listed[]", "");
  for (const ListedExtension& entry : list.listed) {
    const EntryGroup& functions = entry.functions;
    SayLines(section,
             entry.known ? GroupLines(functions, "set")
                         : Printable(entry.name) + ": not in the registry\n",
             object, "listed[]",
             "{\"name\": " + JsonString(entry.name) + ", \"inRegistry\": " +
                 JsonBoolean(entry.known) + ", \"total\": " + std::to_string(functions.total) +
                 ", \"set\": " + std::to_string(functions.set) +
                 ", \"notSet\": " + JsonNames(functions.missing) + "}");
  }
}

void PrintText() {
  // Points to the section last printed, null before the first, which therefore has no blank line
  // above it. A section that returns after another gets its heading again.
  const std::string* section = nullptr;
  for (const Fact& fact : Facts) {
    // Facts meant for JSON alone have no section or no label. Facts with lines of their own have
    // no label by design, so the form is tested first.
    if (fact.Section.empty() || (fact.Form != OwnLines && fact.Label.empty())) {
      continue;
    }
    if (!section || *section != fact.Section) {
      std::printf("%s== %s\n", section ? "\n" : "", fact.Section.c_str());
      section = &fact.Section;
    }
    if (fact.Form == OwnLines) {
      std::fputs(fact.Text.c_str(), stdout);
    } else {
      std::printf("%s%s%s\n", fact.Label.c_str(), fact.Form == Worded ? " " : ": ",
                  fact.Text.c_str());
    }
  }
}

// The facts at [at, end) of one JSON object, as its members; a run of elements of one array, or
// of members of one inner object, becomes that array or object.
std::string JsonMembers(const std::vector<const Fact*>& facts, std::size_t at, std::size_t end,
                        const std::string& indent) {
  std::string json;
  while (at < end) {
    // Remains bound to the first fact of a run while the loop below advances, so the whole run is
    // compared with that one key.
    const std::string& key = facts[at]->Key;
    // "text" is a plain member, "listed[]" an element of the array "listed", and "a.b" the member
    // "b" of the inner object "a".
    const std::size_t mark = key.find_first_of(".[");
    if (mark == std::string::npos) {
      json += (json.empty() ? "" : ",") + indent + JsonString(key) + ": " + facts[at]->Json;
      ++at;
      continue;
    }
    const std::string name = key.substr(0, mark);
    const bool array = key[mark] == '[';
    std::string inner;
    // The comparison includes the mark itself, so "listed" does not run on into "listedMore[]",
    // nor an array into an object of the same name.
    for (; at < end && facts[at]->Key.compare(0, mark + 1, key, 0, mark + 1) == 0; ++at) {
      // An empty Json adds no element, and below a key that ends at the dot adds no member; such
      // facts only make the array or object exist.
      if (array && !facts[at]->Json.empty()) {
        inner += (inner.empty() ? "" : ",") + indent + "  " + facts[at]->Json;
      } else if (!array && facts[at]->Key.size() > mark + 1) {
        inner += std::string(inner.empty() ? "" : ", ") +
                 JsonString(facts[at]->Key.substr(mark + 1)) + ": " + facts[at]->Json;
      }
    }
    const std::string value = array ? "[" + inner + "]" : "{" + inner + "}";
    // The key "[]" has an empty name: its array stands alone, without a member name, for PrintJson
    // to use as an object's whole value.
    json += (json.empty() ? "" : ",") +
            (name.empty() ? value : indent + JsonString(name) + ": " + value);
  }
  return json;
}

void PrintJson() {
  // Parallel to members: index n of both is the same object, in the order the objects were first
  // mentioned.
  std::vector<std::string> objects;
  std::vector<std::vector<const Fact*>> members;
  for (const Fact& fact : Facts) {
    if (fact.Object.empty()) {
      continue;
    }
    const auto found = std::find(objects.begin(), objects.end(), fact.Object);
    if (found == objects.end()) {
      objects.push_back(fact.Object);
      members.emplace_back();
    }
    // Searched again, because push_back above may have moved the strings and left found invalid.
    members[static_cast<std::size_t>(std::find(objects.begin(), objects.end(), fact.Object) -
                                     objects.begin())]
        .push_back(&fact);
  }
  std::string json = "{";
  for (std::size_t index = 0; index < objects.size(); ++index) {
    const std::vector<const Fact*>& facts = members[index];
    std::string value;
    // A single fact without a key is the object's whole value. The first fact decides the form for
    // the rest, so an object that starts with "[]" must hold nothing but such elements. There is
    // at least one fact, as an object is listed when its first one is met.
    if (facts.size() == 1 && facts[0]->Key.empty()) {
      value = facts[0]->Json;
    } else if (facts[0]->Key == "[]") {
      value = JsonMembers(facts, 0, facts.size(), "\n    ");
    } else {
      value = "{" + JsonMembers(facts, 0, facts.size(), "\n    ") + "\n  }";
    }
    json += std::string(index ? "," : "") + "\n  " + JsonString(objects[index]) + ": " + value;
  }
  std::fputs((json + "\n}\n").c_str(), stdout);
}

// Flushes standard output; when it or an earlier write to it failed, says so on standard error
// with the C library's reason, which the failing write left in errno.
bool OutputWritten() {
  // fflush reports a failure of the last buffered bytes; ferror stays set after a failed write
  // earlier on, even if this flush succeeds.
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Copied before fprintf, which may change errno. When it is 0 the message gives no reason.
  const int error = errno;
  if (!written) {
    std::fprintf(stderr, "%s: the output could not be written%s\n", ProgramName,
                 error ? (std::string(": ") + std::strerror(error)).c_str() : "");
  }
  return written;
}

} // namespace Info
