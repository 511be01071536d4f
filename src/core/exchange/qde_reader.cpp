/*
 * Reads a REFI-QDA project document into a QdeProject. readQdeInPlace refuses a document whose
 * estimated parse memory exceeds the limit, parses it in place with pugixml, and checks that the
 * root is a Project in the QDA namespace. It then hands the root to Reader, which walks the code
 * book, variables, users, cases, sources and notes, collecting each declared GUID and each
 * reference it meets. Structural problems are thrown as Failure from any depth and caught once,
 * becoming a QdeError that names the element path; parse errors carry a byte offset instead, which
 * readQde turns into a line and column. After the walk, references to undeclared GUIDs are removed
 * and listed in project.dropped.
 */
#include "core/exchange/qde_reader.h"

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/strings_util.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <set>

namespace torva::exchange {
namespace {

// Thrown only by fail and caught only in readQdeInPlace, it carries the finished error out of any
// depth of recursion.
struct Failure {
    QdeError error;
};

// Names are compared without their namespace prefix, so "qda:Code" and "Code" both match "Code".
std::string_view localName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// "Project/Sources/AudioSource "a.mp3"/AudioSelection": where the reader stopped, each
// element below the root with its name when it has one.
std::string describe(pugi::xml_node n) {
    std::string path;
    // The walk climbs parent by parent up to the document node, putting each part in front of the
    // path built so far.
    for (; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string part(localName(n));
        // The root gets no name suffix, so a project that has a name attribute still reads as
        // "Project" in the path.
        const bool root = n.parent().type() == pugi::node_document;
        if (const auto name = n.attribute("name"); name && !root)
            part += " \"" + std::string(name.value()) + "\"";
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

[[noreturn]] void fail(const pugi::xml_node& n, std::string what) {
    // Line and column stay 0; the element is set, so locateQdeError leaves them alone.
    throw Failure{{describe(n), std::move(what), 0, 0}};
}

std::string required(const pugi::xml_node& n, const char* attribute) {
    const auto a = n.attribute(attribute);
    // An attribute of blanks only counts as missing, and the value returned is trimmed.
    if (!a || text::trim(a.value()).empty())
        fail(n, std::string(str::ImportAttributeMissing) + attribute);
    return text::trim(a.value());
}

long long integer(const pugi::xml_node& n, const char* attribute) {
    const std::string v = required(n, attribute);
    const auto value = text::parseInt(v);
    // The message quotes the trimmed text as found, for example begin="12s".
    if (!value)
        fail(n, std::string(str::ImportAttributeNotInteger) + attribute + "=\"" + v + "\"");
    return *value;
}

// Only direct element children are visited, in document order; text and comment nodes are skipped.
template <typename F> void forChildren(const pugi::xml_node& n, std::string_view name, F&& f) {
    for (auto c : n.children())
        if (c.type() == pugi::node_element && localName(c) == name)
            f(c);
}

pugi::xml_node child(const pugi::xml_node& n, std::string_view name) {
    for (auto c : n.children())
        if (c.type() == pugi::node_element && localName(c) == name)
            return c;
    // When no child matches, the result is an empty node, which is false in a condition; otherwise
    // the first match is returned.
    return {};
}

// The text of a PlainTextContent: a text no transcript reaches is refused before it is copied.
std::string readContent(const pugi::xml_node& c) {
    const char* text = c.text().get();
    // The length is measured on the text pugixml holds in place, before any copy is made. The
    // limit is shown in mebibytes by shifting right 20 bits, so a limit of 8388608 bytes appears
    // as 8.
    if (std::strlen(text) > MaxContentBytes) {
        std::string what(str::ImportTextTooLarge);
        what.replace(what.find("%s"), 2, std::to_string(MaxContentBytes >> 20));
        fail(c, what);
    }
    return text;
}

std::optional<std::string> description(const pugi::xml_node& n) {
    // An empty Description still gives a value, the empty string, unlike an absent one.
    if (auto d = child(n, "Description"))
        return std::string(d.text().get());
    return std::nullopt;
}

// Codes and notes are references checked once everything is read.
struct Reference {
    // The node is kept so that a dropped reference can say where it stood; it stays valid while
    // the document parsed in readQdeInPlace lives.
    pugi::xml_node node;
    std::string guid;
};

class Reader {
public:
    QdeProject project;

    void read(const pugi::xml_node& root) {
        // A project without a name attribute gets an empty name.
        project.name = root.attribute("name").value();
        // Only codes inside CodeBook and then Codes are read; each top-level code starts at depth
        // 1 with no parent path.
        if (auto users = child(root, "CodeBook"))
            if (auto codes = child(users, "Codes"))
                forChildren(codes, "Code", [&](auto c) { readCode(c, "", 1, codes); });
        if (auto vars = child(root, "Variables"))
            forChildren(vars, "Variable", [&](auto v) {
                // A later Variable with the same GUID overwrites the earlier one.
                project.variables[required(v, "guid")] = {required(v, "name"),
                                                          v.attribute("typeOfVariable").value()};
            });
        if (auto users = child(root, "Users"))
            forChildren(users, "User",
                        [&](auto u) { project.users.push_back(u.attribute("name").value()); });
        if (auto cases = child(root, "Cases"))
            forChildren(cases, "Case", [&](auto c) { readCase(c); });
        if (auto sources = child(root, "Sources"))
            for (auto s : sources.children())
                if (s.type() == pugi::node_element)
                    readSource(s);
        if (auto notes = child(root, "Notes"))
            forChildren(notes, "Note", [&](auto n) { readNote(n); });
        // Links, sets and graphs are only counted.
        if (auto links = child(root, "Links"))
            forChildren(links, "Link", [&](auto) { ++project.links; });
        if (auto sets = child(root, "Sets"))
            forChildren(sets, "Set", [&](auto) { ++project.sets; });
        if (auto graphs = child(root, "Graphs"))
            forChildren(graphs, "Graph", [&](auto) { ++project.graphs; });
        project.description = description(root);
        // NoteRef elements directly under the root join the code notes.
        forChildren(root, "NoteRef", [&](auto r) { project.codeNotes.push_back(noteRef(r)); });
        // This runs last because references may point forward: notes are read after the sources,
        // so a selection's NoteRef names a GUID that is not known yet when it is met.
        checkReferences();
    }

private:
    // Declared code GUIDs map to their path so that a duplicate can report both paths.
    std::map<std::string, std::string> codeGuids_; // GUID -> path
    std::set<std::string> noteGuids_, sourceGuids_;
    // Each reference keeps its node and GUID until checkReferences.
    std::vector<Reference> codeRefs_, noteRefs_, variableRefs_, sourceRefs_;

    std::string noteRef(const pugi::xml_node& r) {
        // Each note reference is recorded for checking, and its GUID is returned for the caller's
        // own list.
        std::string guid = required(r, "targetGUID");
        noteRefs_.push_back({r, guid});
        return guid;
    }

    // `codes` is the code book's list: a tree too deep is named there, not by a path of
    // fifty elements.
    void readCode(const pugi::xml_node& c, const std::string& parent, std::size_t depth,
                  const pugi::xml_node& codes) {
        // A code one level deeper than MaxCodeDepth fails here, reported at the Codes element.
        // Because the check comes before any recursion, it also bounds the recursion depth.
        if (depth > MaxCodeDepth) {
            std::string what(str::ImportCodesTooDeep);
            what.replace(what.find("%s"), 2, std::to_string(MaxCodeDepth));
            fail(codes, what);
        }
        QdeCode code;
        code.guid = required(c, "guid");
        const auto name = c.attribute("name");
        // The name must be present but, unlike guid, may be empty or blank.
        if (!name)
            fail(c, std::string(str::ImportAttributeMissing) + "name");
        // Paths join ancestors with " > ", so C under B under A gives "A > B > C".
        code.path =
            parent.empty() ? std::string(name.value()) : parent + " > " + std::string(name.value());
        // The limit applies to the full path, so a short name deep in the tree can still fail.
        if (code.path.size() > MaxCodePathBytes)
            fail(c, std::string(str::ImportCodeNameTooLong));
        code.description = description(c);
        // A repeated GUID is listed with its old and new path, and the map then points at the
        // newer path; both codes stay in project.codes.
        if (auto [it, fresh] = codeGuids_.emplace(code.guid, code.path); !fresh) {
            project.duplicateCodes.push_back({code.guid, it->second, code.path});
            it->second = code.path;
        }
        forChildren(c, "NoteRef", [&](auto r) { project.codeNotes.push_back(noteRef(r)); });
        // The path is copied because code is moved into the list before its children are read.
        const std::string path = code.path;
        project.codes.push_back(std::move(code));
        // Subcodes are read after their parent is pushed, so project.codes lists the tree depth
        // first, each parent before its subcodes.
        forChildren(c, "Code", [&](auto sub) { readCode(sub, path, depth + 1, codes); });
    }

    std::vector<QdeValue> values(const pugi::xml_node& n) {
        std::vector<QdeValue> out;
        forChildren(n, "VariableValue", [&](auto v) {
            // A VariableValue without a VariableRef fails. Its value is the text of the last other
            // element child, or empty when there is none.
            const auto ref = child(v, "VariableRef");
            if (!ref)
                fail(v, std::string(str::ImportAttributeMissing) + "VariableRef");
            QdeValue value;
            value.variable = required(ref, "targetGUID");
            variableRefs_.push_back({ref, value.variable});
            for (auto c : v.children())
                if (c.type() == pugi::node_element && localName(c) != "VariableRef")
                    value.value = c.text().get();
            out.push_back(std::move(value));
        });
        return out;
    }

    void readCase(const pugi::xml_node& c) {
        QdeCase out;
        out.guid = required(c, "guid");
        out.name = c.attribute("name").value();
        out.values = values(c);
        out.description = description(c);
        forChildren(c, "SourceRef", [&](auto r) {
            out.sources.push_back(required(r, "targetGUID"));
            sourceRefs_.push_back({r, out.sources.back()});
        });
        project.cases.push_back(std::move(out));
    }

    QdeCoding coding(const pugi::xml_node& c) {
        QdeCoding out;
        // Only the first CodeRef is read; a Coding without one fails.
        const auto ref = child(c, "CodeRef");
        if (!ref)
            fail(c, std::string(str::ImportAttributeMissing) + "CodeRef");
        out.code = required(ref, "targetGUID");
        codeRefs_.push_back({ref, out.code});
        forChildren(c, "NoteRef", [&](auto r) { out.notes.push_back(noteRef(r)); });
        return out;
    }

    void readSelection(const pugi::xml_node& s, const char* start, const char* end,
                       QdeSource& source) {
        QdeSelection sel;
        sel.guid = required(s, "guid");
        // Both bounds are required integers; their attribute names depend on the source kind.
        sel.start = integer(s, start);
        sel.end = integer(s, end);
        sel.description = description(s);
        forChildren(s, "Coding", [&](auto c) { sel.codings.push_back(coding(c)); });
        forChildren(s, "NoteRef", [&](auto r) { sel.notes.push_back(noteRef(r)); });
        source.selections.push_back(std::move(sel));
    }

    void readSource(const pugi::xml_node& s) {
        using Kind = QdeSource::Kind;
        const std::string_view element = localName(s);
        QdeSource source;
        // Picture and PDF sources leave selection null, so their selections are skipped while
        // their codings, notes and values are still read.
        const char* selection = nullptr;
        if (element == "TextSource") {
            source.kind = Kind::Text;
            selection = "PlainTextSelection";
        } else if (element == "AudioSource") {
            source.kind = Kind::Audio;
            selection = "AudioSelection";
        } else if (element == "VideoSource") {
            source.kind = Kind::Video;
            selection = "VideoSelection";
        } else if (element == "PictureSource") {
            source.kind = Kind::Picture;
        } else if (element == "PDFSource") {
            source.kind = Kind::Pdf;
        } else {
            return; // nothing the schema knows
        }
        source.guid = required(s, "guid");
        source.name = s.attribute("name").value();
        // The GUID counts as declared for the case references checked at the end.
        sourceGuids_.insert(source.guid);
        // Text sources take their file from plainTextPath, all other kinds from path.
        source.path = source.kind == Kind::Text ? s.attribute("plainTextPath").value()
                                                : s.attribute("path").value();
        if (source.kind == Kind::Text)
            if (auto content = child(s, "PlainTextContent"))
                source.content = readContent(content);
        if (selection)
            forChildren(s, selection, [&](auto sel) {
                if (source.kind == Kind::Text)
                    readSelection(sel, "startPosition", "endPosition", source);
                else
                    readSelection(sel, "begin", "end", source);
            });
        // Transcripts are only counted.
        forChildren(s, "Transcript", [&](auto) { ++source.transcripts; });
        forChildren(s, "Coding", [&](auto c) { source.codings.push_back(coding(c)); });
        forChildren(s, "NoteRef", [&](auto r) { source.notes.push_back(noteRef(r)); });
        source.values = values(s);
        source.description = description(s);
        project.sources.push_back(std::move(source));
    }

    void readNote(const pugi::xml_node& n) {
        QdeNote note;
        note.guid = required(n, "guid");
        note.name = n.attribute("name").value();
        if (auto content = child(n, "PlainTextContent"))
            note.content = readContent(content);
        note.path = n.attribute("plainTextPath").value();
        noteGuids_.insert(note.guid);
        project.notes.push_back(std::move(note));
    }

    // References to GUIDs the document does not declare are dropped with a line each; what
    // hung on them (a coding's notes) goes with them.
    void checkReferences() {
        // Every unknown reference is reported once. The set of unknown GUIDs is returned so that
        // each list below can remove all entries naming one of them.
        auto check = [&](const std::vector<Reference>& refs, auto&& known) {
            std::set<std::string> unknown;
            for (const auto& r : refs)
                if (!known(r.guid)) {
                    project.dropped.push_back({describe(r.node), r.guid});
                    unknown.insert(r.guid);
                }
            return unknown;
        };
        const auto codes =
            check(codeRefs_, [&](const std::string& g) { return codeGuids_.contains(g); });
        const auto notes =
            check(noteRefs_, [&](const std::string& g) { return noteGuids_.contains(g); });
        const auto variables = check(
            variableRefs_, [&](const std::string& g) { return project.variables.contains(g); });
        const auto sources =
            check(sourceRefs_, [&](const std::string& g) { return sourceGuids_.contains(g); });
        auto dropNotes = [&](std::vector<std::string>& refs) {
            std::erase_if(refs, [&](const std::string& g) { return notes.contains(g); });
        };
        // A coding with an unknown code goes with all its notes; the codings that remain lose only
        // their unknown notes.
        auto dropCodings = [&](std::vector<QdeCoding>& codings) {
            std::erase_if(codings, [&](const QdeCoding& c) { return codes.contains(c.code); });
            for (auto& c : codings)
                dropNotes(c.notes);
        };
        auto dropValues = [&](std::vector<QdeValue>& values) {
            std::erase_if(values,
                          [&](const QdeValue& v) { return variables.contains(v.variable); });
        };
        // Only references are filtered; declared notes, codes and sources nobody refers to all
        // stay.
        dropNotes(project.codeNotes);
        for (auto& c : project.cases) {
            dropValues(c.values);
            // A case keeps only the sources that were declared.
            std::erase_if(c.sources, [&](const std::string& g) { return sources.contains(g); });
        }
        for (auto& s : project.sources) {
            dropCodings(s.codings);
            dropNotes(s.notes);
            dropValues(s.values);
            for (auto& sel : s.selections) {
                dropCodings(sel.codings);
                dropNotes(sel.notes);
            }
        }
    }
};

} // namespace

// pugixml's reasons are English: the user reads them in German.
std::string parseProblem(pugi::xml_parse_status status) {
    // Every status not listed gives the general unreadable message.
    switch (status) {
    case pugi::status_out_of_memory:
        return std::string(str::XmlOutOfMemory);
    case pugi::status_unrecognized_tag:
        return std::string(str::XmlUnrecognizedTag);
    case pugi::status_bad_pi:
        return std::string(str::XmlBadPi);
    case pugi::status_bad_comment:
        return std::string(str::XmlBadComment);
    case pugi::status_bad_cdata:
        return std::string(str::XmlBadCdata);
    case pugi::status_bad_doctype:
        return std::string(str::XmlBadDoctype);
    case pugi::status_bad_pcdata:
        return std::string(str::XmlBadText);
    case pugi::status_bad_start_element:
        return std::string(str::XmlBadStartTag);
    case pugi::status_bad_attribute:
        return std::string(str::XmlBadAttribute);
    case pugi::status_bad_end_element:
        return std::string(str::XmlBadEndTag);
    case pugi::status_end_element_mismatch:
        return std::string(str::XmlTagMismatch);
    case pugi::status_no_document_element:
        return std::string(str::XmlNoRoot);
    default:
        return std::string(str::XmlUnreadable);
    }
}

std::size_t qdeMemoryEstimate(std::string_view xml) {
    // The text (parsed where it stands), a node of 64 bytes for each element and what the
    // reader keeps of it, an attribute of 40 bytes.
    std::size_t elements = 0, attributes = 0;
    // Example: <a x="1"/> has 10 characters, one element and one attribute, giving 10 + 160 + 40 =
    // 210 bytes. Declarations and comments also count as elements, so the estimate errs high.
    for (std::size_t i = 0; i < xml.size(); ++i) {
        // An end tag makes no node.
        elements += xml[i] == '<' && (i + 1 == xml.size() || xml[i + 1] != '/');
        attributes += xml[i] == '=';
    }
    return xml.size() + 160 * elements + 40 * attributes;
}

void locateQdeError(QdeError& error, std::string_view xml) {
    // Reader errors name an element and have no offset to place; only parse errors get a position.
    if (!error.element.empty())
        return;
    error.line = 1;
    error.column = 1;
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(error.offset), xml.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (xml[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

std::variant<QdeProject, QdeError> readQde(std::string_view xml, std::size_t memoryLimit) {
    // The copy is parsed in place, which leaves the caller's text intact for locating an error.
    std::string copy(xml);
    auto result = readQdeInPlace(copy, memoryLimit);
    if (auto* error = std::get_if<QdeError>(&result))
        locateQdeError(*error, xml);
    return result;
}

std::variant<QdeProject, QdeError> readQdeInPlace(std::string& xml, std::size_t memoryLimit) {
    // The check comes before parsing, so an overdense document is refused before its tree is
    // built.
    if (qdeMemoryEstimate(xml) > memoryLimit)
        return QdeError{"Project", std::string(str::ImportQdeTooDense), 0, 0};
    pugi::xml_document doc;
    const auto parsed =
        doc.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        QdeError e;
        e.what = parseProblem(parsed.status);
        // The element stays empty, which is what tells locateQdeError and qdeErrorMessage that
        // this is a parse error with an offset.
        e.offset = static_cast<long long>(parsed.offset);
        return e;
    }
    const auto root = doc.document_element();
    // The root must be named Project, with or without a prefix.
    if (!root || localName(root) != "Project")
        return QdeError{root ? describe(root) : std::string("Project"),
                        std::string(str::ImportNotQdaProject), 0, 0};
    const std::string_view name = root.name();
    const auto colon = name.find(':');
    // The declaration checked is the one for the root's own prefix: xmlns for "Project", xmlns:q
    // for "q:Project".
    const std::string xmlns = colon == std::string_view::npos
                                  ? std::string("xmlns")
                                  : "xmlns:" + std::string(name.substr(0, colon));
    // A missing declaration is accepted; only a different namespace is refused.
    if (const auto ns = root.attribute(xmlns.c_str()); ns && ns.value() != QdaNamespace)
        return QdeError{describe(root), std::string(str::ImportNotQdaProject), 0, 0};
    try {
        Reader reader;
        reader.read(root);
        return std::move(reader.project);
    } catch (const Failure& f) {
        return f.error;
    }
}

std::string qdeErrorMessage(const QdeError& error) {
    std::string out(str::ImportXmlBroken);
    // Parse errors are placed by line and column, while reader errors name the element path.
    if (error.element.empty())
        return out + error.what + std::string(str::ImportXmlAt) + std::to_string(error.line) +
               std::string(str::ImportXmlColumn) + std::to_string(error.column) + ")";
    return out + std::string(str::ImportElement) + error.element + ": " + error.what;
}

} // namespace torva::exchange
