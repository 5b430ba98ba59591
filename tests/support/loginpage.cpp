/*
 * Builds a 200 reply whose body is a small UTF-8 HTML page with a login form; without servedAsHtml
 * the type is left empty, so no Content-Type is sent.
 */
#include "loginpage.h"

using namespace Qt::StringLiterals;

HttpTestServer::Reply loginPage(bool servedAsHtml)
{
    const QByteArray page =
        u"<!DOCTYPE html>\r\n"
        u"<html><head><meta charset=\"utf-8\"><title>Вход в сеть</title></head>\r\n"
        u"<body><form action=\"/login\">Номер комнаты: <input name=\"room\"></form></body></html>\r\n"_s.toUtf8();
    return {.body = page, .contentType = servedAsHtml ? "text/html; charset=utf-8" : QByteArray()};
}
