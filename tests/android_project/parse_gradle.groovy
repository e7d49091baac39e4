// Parses Gradle build scripts as Groovy (syntax only: Gradle's own classes are not here) and names each
// file that does not parse. Usage: groovy parse_gradle.groovy FILE...
import org.codehaus.groovy.control.CompilationUnit
import org.codehaus.groovy.control.Phases

def failed = 0
args.each { path ->
    try {
        def unit = new CompilationUnit()
        unit.addSource(new File(path))
        unit.compile(Phases.CONVERSION)
        println "parsed ${path}"
    } catch (Exception e) {
        System.err.println("${path}: ${e.message}")
        failed++
    }
}
if (args.length == 0) {
    System.err.println('no Gradle scripts given')
    failed++
}
System.exit(failed == 0 ? 0 : 1)
