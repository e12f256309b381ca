// Plain-text form of the planner's printed lines.
#include "planner/core/text_lines.h"

namespace planner {

namespace {

int Columns(const std::string &text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string PrintLine::Plain() const {
    std::string out;
    int column = 1;
    for (const PrintItem &item : Items) {
        if (item.Tab > column) {
            out.append(static_cast<std::size_t>(item.Tab - column), ' ');
            column = item.Tab;
        }
        out += item.Text;
        column += Columns(item.Text);
    }
    return out;
}

}  // namespace planner
