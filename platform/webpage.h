#pragma once

struct HttpReply;

// Whether an answer is a web page: served as HTML, or a body that begins with markup once a
// byte-order mark and blanks are passed. A network that asks for a login first answers every address
// with such a page, under the status of a success; none of the files the program fetches is one.
bool isWebPage(const HttpReply& reply);
