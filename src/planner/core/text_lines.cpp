// Plain-text form of the planner's printed lines.
#include "planner/core/text_lines.h"

#include "numtext/worksheet.h"

namespace planner {

std::string PrintLine::Plain() const {
  std::string out;
  int column = 1;
  for (const PrintItem &item : Items) {
    if (item.Tab > column) {
      out.append(static_cast<std::size_t>(item.Tab - column), ' ');
      column = item.Tab;
    }
    out += item.Text;
    column += numtext::Columns(item.Text);
  }
  return out;
}

}  // namespace planner
