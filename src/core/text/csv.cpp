/*
 * Joins fields into one separated line and splits such a line back into fields. csvLine quotes
 * only a field that holds the separator, a double quote, CR or LF, doubling the quotes inside it,
 * and splitCsvLine takes that quoting off again field by field.
 */
#include "core/text/csv.h"

#include <algorithm>

namespace torva::text {

std::string csvLine(const std::vector<std::string>& fields, char sep) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += sep;
        const std::string& f = fields[i];
        // A field with none of these four characters is written as it is.
        if (f.find_first_of(std::string{sep, '"', '\r', '\n'}) == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

std::vector<std::string> splitCsvLine(std::string_view line, char sep) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // A quoted field: up to the quote that is not doubled; what follows it up to the
            // next separator is kept as well.
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // Inside quotes a doubled quote stands for one, so "a""b" gives a"b.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        }
        // When no separator follows, find gives npos and min turns it into the line end, which
        // also ends the loop. So an empty line gives one empty field, and a separator at the end
        // gives a last empty field.
        const std::size_t end = std::min(line.find(sep, i), line.size());
        field.append(line.substr(i, end - i));
        fields.push_back(std::move(field));
        if (end == line.size())
            return fields;
        i = end + 1;
    }
}

} // namespace torva::text
