// How the program was started: the "kestal.*" system properties, which ./play checks and sets.
package com.tolmerquask.brimorGame;

record Options(String resources, String data, String server, int width, int height, Edition edition) {
    static Options fromSystemProperties() {
        return new Options(
                System.getProperty("kestal.resources", "Resources"),
                System.getProperty("kestal.data", "data"),
                System.getProperty("kestal.server", ""),
                Integer.getInteger("kestal.width", 1136),
                Integer.getInteger("kestal.height", 640),
                Edition.valueOf(System.getProperty("kestal.edition", "VT")));
    }
}
