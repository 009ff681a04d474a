#pragma once

#include <QByteArray>

// A help file of two pages that link to each other, the second one opened
// by the context number 101.
inline const QByteArray SmallHelp = R"(
<section id="contents" title="Index">
  <p>Start here. <a href="#calc">Calculator</a></p>
</section>
<section id="calc" context="101" title="Calculator page">
  <p>Keys and memory. <a href="#contents">Back to contents</a></p>
</section>
)";
