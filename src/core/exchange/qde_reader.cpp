#include "core/exchange/qde_reader.h"

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/strings_util.h"

#include <pugixml.hpp>

#include <set>

namespace torva::exchange {
namespace {

struct Failure {
    QdeError error;
};

std::string_view localName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// "Project/Sources/AudioSource "a.mp3"/AudioSelection": where the reader stopped, each
// element below the root with its name when it has one.
std::string describe(pugi::xml_node n) {
    std::string path;
    for (; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string part(localName(n));
        const bool root = n.parent().type() == pugi::node_document;
        if (const auto name = n.attribute("name"); name && !root)
            part += " \"" + std::string(name.value()) + "\"";
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

[[noreturn]] void fail(const pugi::xml_node& n, std::string what) {
    throw Failure{{describe(n), std::move(what), 0, 0}};
}

std::string required(const pugi::xml_node& n, const char* attribute) {
    const auto a = n.attribute(attribute);
    if (!a || text::trim(a.value()).empty())
        fail(n, std::string(str::ImportAttributeMissing) + attribute);
    return text::trim(a.value());
}

long long integer(const pugi::xml_node& n, const char* attribute) {
    const std::string v = required(n, attribute);
    const auto value = text::parseInt(v);
    if (!value)
        fail(n, std::string(str::ImportAttributeNotInteger) + attribute + "=\"" + v + "\"");
    return *value;
}

template <typename F> void forChildren(const pugi::xml_node& n, std::string_view name, F&& f) {
    for (auto c : n.children())
        if (c.type() == pugi::node_element && localName(c) == name)
            f(c);
}

pugi::xml_node child(const pugi::xml_node& n, std::string_view name) {
    for (auto c : n.children())
        if (c.type() == pugi::node_element && localName(c) == name)
            return c;
    return {};
}

// Codes and notes are references checked once everything is read.
struct Reference {
    pugi::xml_node node;
    std::string guid;
};

class Reader {
public:
    QdeProject project;

    void read(const pugi::xml_node& root) {
        project.name = root.attribute("name").value();
        if (auto users = child(root, "CodeBook"))
            if (auto codes = child(users, "Codes"))
                forChildren(codes, "Code", [&](auto c) { readCode(c, ""); });
        if (auto vars = child(root, "Variables"))
            forChildren(vars, "Variable", [&](auto v) {
                project.variables[required(v, "guid")] = required(v, "name");
            });
        if (auto cases = child(root, "Cases"))
            forChildren(cases, "Case", [&](auto c) { readCase(c); });
        if (auto sources = child(root, "Sources"))
            for (auto s : sources.children())
                if (s.type() == pugi::node_element)
                    readSource(s);
        if (auto notes = child(root, "Notes"))
            forChildren(notes, "Note", [&](auto n) { readNote(n); });
        if (auto links = child(root, "Links"))
            forChildren(links, "Link", [&](auto) { ++project.links; });
        if (auto sets = child(root, "Sets"))
            forChildren(sets, "Set", [&](auto) { ++project.sets; });
        if (auto graphs = child(root, "Graphs"))
            forChildren(graphs, "Graph", [&](auto) { ++project.graphs; });
        project.described = static_cast<bool>(child(root, "Description"));
        forChildren(root, "NoteRef", [&](auto r) { project.codeNotes.push_back(noteRef(r)); });
        checkReferences();
    }

private:
    std::set<std::string> codeGuids_, noteGuids_, sourceGuids_;
    std::vector<Reference> codeRefs_, noteRefs_, variableRefs_, sourceRefs_;

    std::string noteRef(const pugi::xml_node& r) {
        std::string guid = required(r, "targetGUID");
        noteRefs_.push_back({r, guid});
        return guid;
    }

    void readCode(const pugi::xml_node& c, const std::string& parent) {
        QdeCode code;
        code.guid = required(c, "guid");
        const auto name = c.attribute("name");
        if (!name)
            fail(c, std::string(str::ImportAttributeMissing) + "name");
        code.path =
            parent.empty() ? std::string(name.value()) : parent + " > " + std::string(name.value());
        code.described = static_cast<bool>(child(c, "Description"));
        codeGuids_.insert(code.guid);
        forChildren(c, "NoteRef", [&](auto r) { project.codeNotes.push_back(noteRef(r)); });
        const std::string path = code.path;
        project.codes.push_back(std::move(code));
        forChildren(c, "Code", [&](auto sub) { readCode(sub, path); });
    }

    std::vector<QdeValue> values(const pugi::xml_node& n) {
        std::vector<QdeValue> out;
        forChildren(n, "VariableValue", [&](auto v) {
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
        forChildren(c, "SourceRef", [&](auto r) {
            out.sources.push_back(required(r, "targetGUID"));
            sourceRefs_.push_back({r, out.sources.back()});
        });
        project.cases.push_back(std::move(out));
    }

    QdeCoding coding(const pugi::xml_node& c) {
        QdeCoding out;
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
        required(s, "guid");
        sel.start = integer(s, start);
        sel.end = integer(s, end);
        sel.described = static_cast<bool>(child(s, "Description"));
        forChildren(s, "Coding", [&](auto c) { sel.codings.push_back(coding(c)); });
        forChildren(s, "NoteRef", [&](auto r) { sel.notes.push_back(noteRef(r)); });
        source.selections.push_back(std::move(sel));
    }

    void readSource(const pugi::xml_node& s) {
        using Kind = QdeSource::Kind;
        const std::string_view element = localName(s);
        QdeSource source;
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
        sourceGuids_.insert(source.guid);
        source.path = source.kind == Kind::Text ? s.attribute("plainTextPath").value()
                                                : s.attribute("path").value();
        if (source.kind == Kind::Text)
            if (auto content = child(s, "PlainTextContent"))
                source.content = std::string(content.text().get());
        if (selection)
            forChildren(s, selection, [&](auto sel) {
                if (source.kind == Kind::Text)
                    readSelection(sel, "startPosition", "endPosition", source);
                else
                    readSelection(sel, "begin", "end", source);
            });
        forChildren(s, "Transcript", [&](auto) { ++source.transcripts; });
        forChildren(s, "Coding", [&](auto c) { source.codings.push_back(coding(c)); });
        forChildren(s, "NoteRef", [&](auto r) { source.notes.push_back(noteRef(r)); });
        source.values = values(s);
        project.sources.push_back(std::move(source));
    }

    void readNote(const pugi::xml_node& n) {
        QdeNote note;
        note.guid = required(n, "guid");
        note.name = n.attribute("name").value();
        if (auto content = child(n, "PlainTextContent"))
            note.content = std::string(content.text().get());
        note.path = n.attribute("plainTextPath").value();
        noteGuids_.insert(note.guid);
        project.notes.push_back(std::move(note));
    }

    void checkReferences() {
        auto check = [](const std::vector<Reference>& refs, const auto& known) {
            for (const auto& r : refs)
                if (!known.contains(r.guid))
                    fail(r.node, std::string(str::ImportUnknownGuid) + r.guid);
        };
        check(codeRefs_, codeGuids_);
        check(noteRefs_, noteGuids_);
        check(variableRefs_, project.variables);
        check(sourceRefs_, sourceGuids_);
    }
};

} // namespace

std::variant<QdeProject, QdeError> readQde(std::string_view xml) {
    pugi::xml_document doc;
    const auto parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        QdeError e;
        e.what = parsed.description();
        // Line and column of the offset where reading stopped.
        e.line = 1;
        e.column = 1;
        const auto end = std::min<std::size_t>(static_cast<std::size_t>(parsed.offset), xml.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (xml[i] == '\n') {
                ++e.line;
                e.column = 1;
            } else {
                ++e.column;
            }
        }
        return e;
    }
    const auto root = doc.document_element();
    if (!root || localName(root) != "Project")
        return QdeError{root ? describe(root) : std::string("Project"),
                        std::string(str::ImportNotQdaProject), 0, 0};
    const std::string_view name = root.name();
    const auto colon = name.find(':');
    const std::string xmlns = colon == std::string_view::npos
                                  ? std::string("xmlns")
                                  : "xmlns:" + std::string(name.substr(0, colon));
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
    if (error.element.empty())
        return out + error.what + std::string(str::ImportXmlAt) + std::to_string(error.line) +
               std::string(str::ImportXmlColumn) + std::to_string(error.column) + ")";
    return out + std::string(str::ImportElement) + error.element + ": " + error.what;
}

} // namespace torva::exchange
