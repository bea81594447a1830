/*
 * Converts between DateTime, the six-field Date and its JSON object. FromJson and ToJson use the
 * same six keys, so a key changed in one must change in the other; "M" is the month and "m" the
 * minute, told apart by case alone.
 */
#include "foundation/Date.h"

#include "engine/StringFormat.h"

namespace ll {

Date::Date(const DateTime& dateTime)
    : Y(dateTime.Year()),
      M(dateTime.Month()),
      D(dateTime.Day()),
      h(dateTime.Hour()),
      m(dateTime.Minute()),
      s(dateTime.Second()) {}

std::optional<DateTime> Date::ToDateTime() const { return DateTime::FromParts(Y, M, D, h, m, s); }

std::string Date::Describe() const { return Format("Y {0}, M {1}, D {2}, h {3}, m {4}, s {5}", Y, M, D, h, m, s); }

Date Date::FromJson(const RecordJson& json) {
    Date date;
    const record::RecordReader read(json);
    read("Y", date.Y)("M", date.M)("D", date.D)("h", date.h)("m", date.m)("s", date.s);
    return date;
}

RecordJson Date::ToJson() const {
    RecordJson json = RecordJson::object();
    json["Y"] = Y;
    json["M"] = M;
    json["D"] = D;
    json["h"] = h;
    json["m"] = m;
    json["s"] = s;
    return json;
}

}  // namespace ll
