"""The texts of the sources collected into catalogues, as scripts/update-translations.sh does it
for the real ones: one way of collecting for the catalogues and the tests."""
import os
import subprocess

UPDATE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                             "update-translations.sh")


def collect(lupdate, catalogues):
    """Brings each catalogue (a path; a new one takes the language its name ends in) up to the
    texts of the sources, with the given lupdate."""
    subprocess.run(["bash", UPDATE_SCRIPT, *[os.path.abspath(c) for c in catalogues]],
                   env=dict(os.environ, LUPDATE=lupdate), check=True)
