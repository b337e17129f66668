// The JSON that passes between the game and the SDK: one object, all of whose members are texts, with no white space.
package com.tolmerquask.brimorGame;

import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

final class Json {
    private static final Pattern ESCAPE = Pattern.compile("\\\\(?:u(\\p{XDigit}{4})|(.))");
    private static final String ESCAPE_LETTERS = "\"\\/bfnrt";
    private static final String ESCAPED_CHARACTERS = "\"\\/\b\f\n\r\t";

    private Json() {}

    static String write(Map<String, String> members) {
        StringJoiner object = new StringJoiner(",", "{", "}");
        new TreeMap<>(members).forEach((name, value) -> object.add(quote(name) + ":" + quote(value)));
        return object.toString();
    }

    /** Empty when the object has no such member. */
    static String member(String object, String name) {
        Matcher found = Pattern.compile("[{,]" + Pattern.quote(quote(name)) + ":\"((?:[^\"\\\\]++|\\\\.)*+)\"")
                .matcher(object);
        return found.find() ? unescape(found.group(1)) : "";
    }

    private static String quote(String text) {
        StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            quoted.append(c < ' ' || c == '"' || c == '\\' ? String.format("\\u%04x", (int) c) : c);
        }
        return quoted.append('"').toString();
    }

    private static String unescape(String text) {
        return ESCAPE.matcher(text).replaceAll(escape -> {
            int character = escape.group(1) != null
                    ? Integer.parseInt(escape.group(1), 16)
                    : ESCAPED_CHARACTERS.charAt(ESCAPE_LETTERS.indexOf(escape.group(2)));
            return Matcher.quoteReplacement(Character.toString(character));
        });
    }
}
