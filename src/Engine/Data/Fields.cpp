/*
 * Reads and writes an object through a list of its members' addresses and type-erased functions.
 * FieldList::Read matches JSON members to fields and, while a template is read, links those left
 * out. Each level of reading puts a Step on the reader's chain, from which Fail builds the path in
 * its message.
 */
#include "Engine/Data/Fields.h"

#include "Engine/Core/Strings.h"

namespace Velkor {
namespace {

// An object counts as default when all its members do, so {"x": 0, "y": 0} and {} both qualify; an
// empty text or array does not.
bool IsDefault(const Json& json) {
    if (const auto* members = json.If<Json::Object>())
        return std::ranges::all_of(*members, [](const auto& member) { return IsDefault(member.second); });
    return json.IsNull() || json == Json(false) || json == Json(0) || json == Json(0.0);
}

} // namespace

// Steps must end in the reverse order of their making, since each puts back the one before it.
Reader::Step::Step(Reader& reader, std::string_view member, int line)
    : _reader(reader), _outer(std::exchange(reader._step, this)), _member(member), _line(line) {}

Reader::Step::Step(Reader& reader, size_t index, int line)
    : _reader(reader), _outer(std::exchange(reader._step, this)), _index(index), _line(line) {}

// Walks outward from the innermost step, so each part goes in front: cost, then [2], then items
// give "items[2].cost". The innermost line above 0 wins.
void Reader::Fail(std::string_view problem) const {
    std::string path;
    int line = 0;
    for (const Step* step = _step; step; step = step->_outer) {
        path.insert(0, step->_member.empty() ? fmt::format("[{}]", step->_index)
                                             : fmt::format("{}{}", step->_outer ? "." : "", step->_member));
        line = line > 0 ? line : step->_line;
    }
    throw DataError(fmt::format("{}{}: {}{}{}", _source, line > 0 ? fmt::format(":{}", line) : "", path,
                                path.empty() ? "" : ": ", problem));
}

FieldList::Field& FieldList::Push(const Field& field) {
    // Keeps the reference that Add returns valid while the list grows to 16 fields.
    _fields.reserve(16);
    return _fields.emplace_back(field);
}

std::string_view FieldList::TakeName(std::string_view& names) {
    const size_t end = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, end));
    names.remove_prefix(std::min(end + 1, names.size()));
    // A private member is authored without its underscore.
    name.remove_prefix(name.starts_with('_') ? 1 : 0);
    return name;
}

const FieldList::Field* FieldList::Find(std::string_view name) const {
    for (const Field& field : _fields)
        if (usesSnakeCase ? EqualsIgnoringCase(ToSnakeCase(field.name), name) : EqualsIgnoringCase(field.name, name))
            return &field;
    return nullptr;
}

void FieldList::Read(const Json& json, Reader& reader) const {
    const auto* members = json.If<Json::Object>();
    if (!members)
        reader.Fail("expected an object");

    std::vector<bool> wasRead(_fields.size());
    for (const auto& [name, value] : *members) {
        const Reader::Step step(reader, name, value.line);
        if (const Field* field = Find(name)) {
            field->read(field->address, value, reader);
            // A null counts as read too, even where ReadValue leaves the field alone, so it is not
            // linked below.
            wasRead[field - _fields.data()] = true;
        } else if (reader.strictness == Strictness::Strict) {
            reader.Fail("unknown field");
        }
    }

    for (size_t i = 0; reader.object && i < _fields.size(); ++i) {
        const Reader::Step step(reader, _fields[i].name, 0);
        if (!wasRead[i])
            _fields[i].link(_fields[i].address, _fields[i].name, reader);
    }
}

Json FieldList::Write() const {
    Json::Object members;
    for (const Field& field : _fields) {
        Json value = field.write(field.address);
        // A member left out here keeps, on reading, the value the object already has, so
        // omitsDefault suits members that start as null, false or 0.
        if (!(omitsNulls && value.IsNull()) && !(field.omitsDefault && IsDefault(value)))
            members.emplace_back(usesSnakeCase ? ToSnakeCase(field.name) : std::string(field.name), std::move(value));
    }
    return members;
}

} // namespace Velkor
