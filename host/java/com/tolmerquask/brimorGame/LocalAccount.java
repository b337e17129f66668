// The desktop's account: a random id in the data folder, which serves as user id and as session.
package com.tolmerquask.brimorGame;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.Optional;

final class LocalAccount {
    private static final String FILE_NAME = "account-id";
    private static final int ID_BYTES = 16;

    private LocalAccount() {}

    /**
     * Makes one the first time. None when it can be neither read nor kept, as on a full disk: an id that the next start
     * would not find again would leave its role behind.
     */
    static Optional<String> idIn(String dataFolder) {
        Path file = Path.of(dataFolder, FILE_NAME);
        try {
            String id = Files.exists(file) ? Files.readString(file, StandardCharsets.ISO_8859_1).strip() : "";
            return Optional.of(id.matches("[0-9a-f]{" + 2 * ID_BYTES + "}") ? id : create(file));
        } catch (IOException error) {
            System.err.println("Cannot keep the account's id: " + error);
            return Optional.empty();
        }
    }

    private static String create(Path file) throws IOException {
        byte[] random = new byte[ID_BYTES];
        new SecureRandom().nextBytes(random);
        String id = HexFormat.of().formatHex(random);
        // A temporary file can be read by its owner alone, and stays so when it is renamed.
        Path aside = Files.createTempFile(file.getParent(), FILE_NAME, ".new");
        try {
            Files.writeString(aside, id, StandardOpenOption.SYNC);
            Files.move(aside, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException error) {
            try {
                Files.deleteIfExists(aside);
            } catch (IOException left) {
                error.addSuppressed(left);
            }
            throw error;
        }
        return id;
    }
}
