/*
 * Turns JSON text into a tree of JsonReader values and converts single values to C++ types. Parse
 * feeds the text to a Builder, which adds a value to the innermost open container as nlohmann's
 * parser reports it. The Fill overloads later check a value's kind, and for numbers the range,
 * before they assign. A failure at either stage is thrown as a JsonError.
 */
#include "engine/platform/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>

namespace skyvale {
namespace {

template <class Kind>
const Kind& Expect(const auto& value, const char* kind)
{
    if (const Kind* found = std::get_if<Kind>(&value))
        return *found;
    throw JsonError{QString("expected ") + kind};
}

} // namespace

/// Takes the parser's events one by one, so that a text which is too deep or too large is refused before it is held.
class JsonReader::Builder : public nlohmann::json::json_sax_t {
public:
    JsonReader root;

    bool null() override { return Add(std::monostate()); }
    bool boolean(bool flag) override { return Add(flag); }
    // Integers become double like other numbers. They are exact up to 2^53, far beyond the 32 bits
    // that Fill accepts for an int.
    bool number_integer(number_integer_t number) override { return Add(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return Add(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(QString::fromStdString(text)); }
    bool binary(binary_t&) override { return null(); }
    bool start_object(size_t) override { return Open<Object>(&Object::members); }
    bool start_array(size_t) override { return Open<List>(&List::items); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        nextName_ = name;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The parser's own message quotes the text, which may be huge or personal.
        throw JsonError{QString("malformed at byte %1").arg(position)};
    }

private:
    JsonReader& Next()
    {
        // Containers count too: {"a":[1,2]} holds four values.
        if (++count_ > MaxValues)
            throw JsonError{"too many values"};
        JsonReader& next = open_.empty() ? root : open_.back()->emplace_back();
        // Taking the name also clears it, so the items of a list, which get no key event, stay
        // nameless.
        next.name_ = std::exchange(nextName_, {});
        return next;
    }

    bool Add(auto value)
    {
        Next().value_ = std::move(value);
        return true;
    }

    template <class Container>
    bool Open(std::vector<JsonReader> Container::*children)
    {
        // The outermost container is level 1, so the 64th still opens and the 65th is refused.
        if (open_.size() == MaxDepth)
            throw JsonError{"nested too deeply"};
        open_.push_back(&(Next().value_.emplace<Container>().*children));
        return true;
    }

    bool Close()
    {
        open_.pop_back();
        return true;
    }

    // The child lists of the open containers, outermost first. The pointers stay valid because
    // only the innermost list grows: an open container gets no new sibling that could move it.
    std::vector<std::vector<JsonReader>*> open_;
    std::string nextName_;
    size_t count_ = 0;
};

JsonReader JsonReader::Parse(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    Builder builder;
    nlohmann::json::sax_parse(bytes.cbegin(), bytes.cend(), &builder);
    // Only a literal null leaves the root like this. An empty text has already ended in
    // parse_error, which throws.
    if (std::holds_alternative<std::monostate>(builder.root.value_))
        throw JsonError{"the text is null"};
    return std::move(builder.root);
}

void JsonReader::Fill(bool& flag) const
{
    flag = Expect<bool>(value_, "true or false");
}

void JsonReader::Fill(int& number) const
{
    using Limits = std::numeric_limits<int>;
    const double found = Expect<double>(value_, "a number");
    // Checked while still a double, because converting a value outside the range of int is
    // undefined. 3.0 passes as 3; 3.5 and 2147483648 are refused.
    if (found != std::trunc(found) || found < Limits::min() || found > Limits::max())
        throw JsonError{"expected a whole number of 32 bits"};
    number = static_cast<int>(found);
}

void JsonReader::Fill(float& number) const
{
    const double found = Expect<double>(value_, "a number");
    if (std::abs(found) > std::numeric_limits<float>::max())
        throw JsonError{"the number is too large"};
    number = static_cast<float>(found);
}

void JsonReader::Fill(QString& text) const
{
    text = Expect<QString>(value_, "a text");
}

const std::vector<JsonReader>& JsonReader::AsList() const
{
    return Expect<List>(value_, "a list").items;
}

const std::vector<JsonReader>& JsonReader::AsObject() const
{
    return Expect<Object>(value_, "an object").members;
}

const JsonReader* JsonReader::Find(const char* name) const
{
    const std::string_view wanted = name;
    // Members are searched in the order of the text, so of duplicate names the first counts:
    // {"a":1,"a":2} gives 1.
    for (const JsonReader& member : AsObject()) {
        if (member.name_ == wanted)
            return &member;
    }
    return nullptr;
}

} // namespace skyvale
