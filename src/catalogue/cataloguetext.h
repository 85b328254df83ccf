#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

// Text helpers of the catalogue and customer pages: search keys that ignore case and the forms
// of Turkish letters, and the messages built from the rules' short texts.
namespace CatalogueText {

// The text folded for searching: Turkish letters as their plain forms, then lower case
// ("Çay İçeceği" -> "cay icecegi").
QString searchKey(const QString &text);
// The search key of several texts, separated by single spaces, built in one go.
QString searchKey(std::initializer_list<QStringView> texts);
// The typed search split into folded words; empty when nothing was typed.
QStringList searchTerms(const QString &typed);
// Whether every term occurs in the key (no terms match everything).
bool matches(const QString &key, const QStringList &terms);

// A rule's short text as a sentence: the first letter upper case the Turkish way, a full stop
// at the end ("fiyat geçersiz" -> "Fiyat geçersiz.").
QString sentence(const QString &text);

} // namespace CatalogueText
