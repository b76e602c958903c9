# What the checks of the .ts files share: a text of the file as the program
# sees it, XML's entities resolved.
package Ts;
use strict;
use warnings;
use utf8;
use Exporter 'import';
our @EXPORT_OK = qw(entities);

sub entities {
    my ($t) = @_;
    $t =~ s/&lt;/</g;
    $t =~ s/&gt;/>/g;
    $t =~ s/&quot;/"/g;
    $t =~ s/&apos;/'/g;
    $t =~ s/&#x([0-9a-fA-F]+);/chr(hex($1))/ge;
    $t =~ s/&#([0-9]+);/chr($1)/ge;
    $t =~ s/&amp;/&/g;
    return $t;
}

1;
